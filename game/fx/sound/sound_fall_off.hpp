#pragma once
// The fall-off that level sounds use unless their source has its own curve: heard up to 35 units,
// fading linearly, with no Doppler shift.
namespace engine {
class AudioSource;
}

namespace game {

void CorrectRolloff(engine::AudioSource& source);

}  // namespace game
