#pragma once
// What a world object asks of the expansion's completion marker under it: whether the marker is on
// and already finds its puzzle done in the expansion record, and to record the puzzle as done and
// save. It lives in the core, below both the world and the expansion: the expansion's marker
// component implements it and the world finds it among the object's components, so neither of the
// two libraries needs the other.
namespace game {

class PuzzleCompletion {
public:
    // The marker is switched on and the record already holds its puzzle.
    virtual bool AlreadyCompleted() const = 0;
    // Records the puzzle as done and saves at once.
    virtual void Complete() = 0;

protected:
    ~PuzzleCompletion() = default;
};

}  // namespace game
