#pragma once
// One page of the credits book: a small scene whose animators wait, switched off, until the book
// plays the page.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
}

namespace game {

class CreditsScene : public engine::Component {
public:
    float playDelay = 1;  // seconds from Play until the page's animators start
    bool playOnAwake = false;

    // When first enabled: takes and stops every active animator on it or below it; then plays at
    // once, or waits inactive for the book.
    static void DescribeFields(engine::Fields<CreditsScene> f) {
        f.add("playDelay", &CreditsScene::playDelay, 0.0f, 3600.0f)
            .add("playOnAwake", &CreditsScene::playOnAwake);
    }

    void OnEnable() override;
    // Activates the page and starts its animators after playDelay.
    void Play();

    static void RegisterEntryPoints(engine::EntryPoints<CreditsScene> e) {
        e.add("Play", &CreditsScene::Play);
    }

private:
    engine::Routine StartAnimatorsLater();

    std::vector<engine::Ref<engine::Animator>> _anims;
    bool _setUp = false;
};

}  // namespace game
