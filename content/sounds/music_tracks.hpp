#pragma once
// The stand-in music, made in code: short looping tracks that fit together when started on one sample
// (each scene's layers share a tempo and a loop length), and the two jingles. Registered under
// "Music/<name>", where the music layers and the controller load them from.
#include <memory>
#include <string>
#include <vector>

#include "game/records/music_queue.hpp"

namespace engine {
class AudioClip;
class Scene;
class SceneObject;
class World;
}  // namespace engine

namespace content {

void RegisterMusicTracks(engine::World& world);

// One layer of a scene's music.
struct MusicLayer {
    std::string track;  // "Music/<track>"
    game::MusicQueue queue;
    bool queued = false;  // heard from the start
};

// The white flash's chime: a quick rising run on the jingles' bell that rings out while the white
// fades, made once per program.
std::shared_ptr<engine::AudioClip> FlashChime();
// The greeting of a drawing from the makers: two bright notes, up a fourth, like a called "hey!".
std::shared_ptr<engine::AudioClip> HeyChime();

// A music controller with one child per layer, each on a looping source.
engine::SceneObject& AddMusic(engine::Scene& scene, const std::vector<MusicLayer>& layers);

}  // namespace content
