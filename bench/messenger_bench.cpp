// Cost of the message bus in a busy frame: 40 channels with 10 listeners each, 100 messages a frame.
// Goal: a few microseconds a frame, far below the frame's logic budget.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"

namespace {

class Listener : public engine::Component {
public:
    int heard = 0;
    void Hear(const game::Message& m) { heard += static_cast<int>(m.message.size()); }
};

void BM_PublishBusyFrame(benchmark::State& state) {
    engine::World world;
    auto& bus = world.CreateObject("Messenger").Add<game::Messenger>();
    auto& sender = world.CreateObject("Sender");
    std::vector<std::string> channels;
    channels.reserve(40);
    for (int c = 0; c < 40; ++c) channels.push_back("channel" + std::to_string(c));
    for (int l = 0; l < 400; ++l) {
        auto& listener = world.CreateObject("Listener").Add<Listener>();
        bus.Subscribe(channels[l % 40], game::MessageHandler(&listener, &Listener::Hear));
    }
    const game::Message message(&sender, "complete");
    for (auto _ : state) {
        for (int m = 0; m < 100; ++m) bus.Publish(channels[(m * 7) % 40], message);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PublishBusyFrame);

// A listener that subscribes when created and unsubscribes when destroyed, as scene objects come and go.
void BM_SubscribeAndUnsubscribe(benchmark::State& state) {
    engine::World world;
    auto& bus = world.CreateObject("Messenger").Add<game::Messenger>();
    std::vector<Listener*> listeners;
    for (int l = 0; l < 50; ++l) {
        listeners.push_back(&world.CreateObject("Listener").Add<Listener>());
        bus.Subscribe("egg", game::MessageHandler(listeners.back(), &Listener::Hear));
    }
    auto& extra = world.CreateObject("Extra").Add<Listener>();
    const game::MessageHandler handler(&extra, &Listener::Hear);
    for (auto _ : state) {
        bus.Subscribe("egg", handler);
        bus.Unsubscribe("egg", handler);
    }
}
BENCHMARK(BM_SubscribeAndUnsubscribe);

}  // namespace
