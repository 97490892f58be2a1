#pragma once
// PageFragments: the pick-up that ends a chapter. The first time a chapter ends it unlocks the next
// one (saved at once), keeps the heart refill's time for the next scene and has the level-select book
// play its page unlock; every time, the chapter-complete drop-down shows and the level is reported
// completed.
#include "game/world/collectibles/collectible.hpp"

namespace game {

class PageFragments : public Collectible {
public:
    static void DescribeFields(engine::Fields<PageFragments> f);

    int level = 1;  // content: the chapter this page ends

    void OnCollectFinished() override;
    engine::Routine StartCollection() override;

    static void RegisterEntryPoints(engine::EntryPoints<PageFragments> e) {
        e.add("OnCollect", &PageFragments::OnCollect);
    }
};

}  // namespace game
