/*
 * Sums seconds per pair of stage and system. Add creates a part, label included, when a pair is
 * first met and adds to it from then on; Clear zeroes the sums but keeps the parts, so their order
 * and labels carry over.
 */
#include "engine/scene/frame_profile.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/system.hpp"

namespace engine {

namespace {
// A system's class name as written, without its namespace.
std::string SystemName(const System& s) {
    const char* raw = typeid(s).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : raw;
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
}  // namespace

void FrameProfile::Clear() {
    for (Part& p : _parts) p.seconds = 0;
}

void FrameProfile::Add(Stage stage, const System* system, double seconds) {
    for (Part& p : _parts) {
        // Matched by address, not label, so two systems of one class keep separate parts.
        if (p.stage == stage && p.system == system) {
            p.seconds += seconds;
            return;
        }
    }
    // The loop's own work reads "render"; a system's share reads like "render: BundleLoader".
    std::string name = StageName(stage);
    if (system) name += ": " + SystemName(*system);
    _parts.push_back({stage, system, std::move(name), seconds});
}

const char* FrameProfile::StageName(Stage stage) {
    switch (stage) {
        case Stage::Input:
            return "input";
        case Stage::Starts:
            return "start hooks";
        case Stage::PhysicsHooks:
            return "physics-step hooks";
        case Stage::Physics:
            return "physics step";
        case Stage::FrameHooks:
            return "frame hooks";
        case Stage::Routines:
            return "routines";
        case Stage::Animation:
            return "animation";
        case Stage::LateFrameHooks:
            return "late-frame hooks";
        case Stage::Render:
            return "render";
        case Stage::EndOfFrame:
            return "end of frame";
        case Stage::DestroysAndLoads:
            return "destroys and loads";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about an unnamed stage.
    return "?";
}

}  // namespace engine
