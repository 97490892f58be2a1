/*
 * Gathers the world's ink spiders once at start, then polls two causes each frame: a content flag
 * and a torn cloth. Both lead to the same launch, but the flag can be set again and again, while
 * the tear also destroys the spawner. The list holds references, and a launch passes over those
 * that are empty or already alive.
 */
#include "game/creatures/ink/spider_spawner.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/creatures/ink/ink_spider.hpp"
#include "game/world/visibility/cloth_fade.hpp"

namespace game {

void SpiderSpawner::DescribeFields(engine::Fields<SpiderSpawner> f) {
    f.add("maxSpiders", &SpiderSpawner::maxSpiders).add("spawnTrigger", &SpiderSpawner::spawnTrigger);
}

void SpiderSpawner::RegisterEntryPoints(engine::EntryPoints<SpiderSpawner> e) {
    e.add("SpawnSpiders", &SpiderSpawner::SpawnSpiders);
}

void SpiderSpawner::OnStart() {
    _inkspiders.clear();
    for (InkSpider* s : world().FindObjectsOfType<InkSpider>()) _inkspiders.emplace_back(s);
    _audioSource = GetComponentInParent<engine::AudioSource>();
    _clothFade = GetComponentInParent<ClothFade>();
    if (!_clothFade)
        engine::Log::Warning("SpiderSpawner on " + sceneObject().name +
                             " has no tearing cloth: only its spawnTrigger launches spiders");
}

void SpiderSpawner::OnFrame() {
    if (spawnTrigger) {
        // Cleared before the launch, so one setting of the flag gives one launch.
        spawnTrigger = false;
        SpawnSpiders();
    }
    if (_clothFade && _clothFade->isTorn()) {
        SpawnSpiders();
        world().Destroy(&sceneObject());
        _clothFade = nullptr;  // one release, even before the destroy takes effect
    }
}

void SpiderSpawner::SpawnSpiders() {
    if (_audioSource) {
        _audioSource->Stop();
        _audioSource->Play();
    }
    const engine::Vector3 from = transform().position();
    int launched = 0;
    for (auto& spider : _inkspiders) {
        if (spider && !spider->alive) {
            spider->Spawn(from);
            ++launched;
        }
        // With a limit of 2 and spiders idle, alive, idle, idle, the first and third go and the
        // fourth stays.
        if (launched >= maxSpiders) break;
    }
}

}  // namespace game
