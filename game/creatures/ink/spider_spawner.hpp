#pragma once
// SpiderSpawner: lets the ink spiders loose when the cloth over them tears (once, and the spawner
// goes) or when the content sets its flag. A spawner whose cloth is missing says so once and waits
// for its flag only.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class ClothFade;
class InkSpider;

class SpiderSpawner : public engine::Component {
public:
    int maxSpiders = 5;         // most launched by one call (the first spider looked at always counts)
    bool spawnTrigger = false;  // content flag, polled and cleared every frame

    static void DescribeFields(engine::Fields<SpiderSpawner> f);
    static void RegisterEntryPoints(engine::EntryPoints<SpiderSpawner> e);

    void OnStart() override;
    void OnFrame() override;
    // The sound, then idle spiders launched from the spawner, earliest in the list first.
    void SpawnSpiders();

    const std::vector<engine::Ref<InkSpider>>& spiders() const { return _inkspiders; }

private:
    std::vector<engine::Ref<InkSpider>> _inkspiders;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<ClothFade> _clothFade;
};

}  // namespace game
