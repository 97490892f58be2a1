#pragma once
// LeafTree: what leaf drawings and the glow's ink zone ask of a tree. The trees live above the drawn
// items, so this side declares the settings and the two calls; the tree component derives from it.
#include "engine/object/component.hpp"

namespace game {

class LeafTree : public engine::Component {
public:
    bool leavesOnTrunk = false;   // a leaf stroke has touched the trunk; later strokes anywhere count
    float leafLength = 0;         // the summed length of the leaf strokes that count
    float trunkTolerance = 0.2f;  // half the trunk's width, as a share of the box's x extent
    bool needsCanopy = true;      // leaf drawings on this tree get a canopy fill behind them
    float glowDamage = 2;         // what the glow's ink zone deals per hurt

    // Leaves were added to `leafLength`; `fromLoad` only when saved leaves are put back.
    virtual void CheckForGlow(bool fromLoad) = 0;
    // The glow's ink zone landed a hurt.
    virtual void Zap() = 0;
};

}  // namespace game
