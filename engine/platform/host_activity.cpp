/*
 * Stands in for the phone's activity by logging requests and passing dialogs and quitting to
 * handlers the program may install. Answers given through DeliverOnInterfaceThread run on one
 * thread member, which is joined before reuse and on destruction.
 */
#include "engine/platform/host_activity.hpp"

#include "engine/object/log.hpp"
#include "engine/platform/files.hpp"

namespace engine {

DesktopHostActivity::DesktopHostActivity(std::string packageName, const Files& files)
    : _packageName(std::move(packageName)), _files(files) {}

std::string DesktopHostActivity::externalCacheDir() {
    // For package "org.example.app" this ends in external/Android/data/org.example.app/cache.
    auto folder = _files.Resolve("external") / "Android" / "data" / _packageName / "cache";
    _files.CreateFolder(folder);
    return folder.string();
}

void DesktopHostActivity::StartActivity(const Intent& intent) {
    Log::Info("Host activity: start " + intent.action + " " + intent.data);
}

std::string DesktopHostActivity::GetStringResource(const std::string& name) {
    if (name == "yes") return "Yes";
    if (name == "no") return "No";
    return name;
}

void AlertDialog::Deliver(Answer answer) const {
    if (answer == Answer::Positive && onPositive) onPositive();
    if (answer == Answer::Negative && onNegative) onNegative();
}

void DesktopHostActivity::ShowAlertDialog(AlertDialog dialog) {
    Log::Info("Host activity: dialog \"" + dialog.title + "\": " + dialog.message);
    if (dialogPresenter) dialogPresenter(std::move(dialog));
}

DesktopHostActivity::~DesktopHostActivity() {
    // Destroying a joinable std::thread ends the program, so this waits for the last answer's
    // action.
    if (_interfaceThread.joinable()) _interfaceThread.join();
}

void DesktopHostActivity::DeliverOnInterfaceThread(AlertDialog dialog, AlertDialog::Answer answer) {
    // Assigning over a joinable thread would also end the program. Joining first makes answers run
    // one after another, and the caller must not be an action still running on that thread.
    if (_interfaceThread.joinable()) _interfaceThread.join();
    _interfaceThread = std::thread([dialog = std::move(dialog), answer] { dialog.Deliver(answer); });
}

void DesktopHostActivity::Share(const std::string& text) { Log::Info("Host activity: share " + text); }

void DesktopHostActivity::Quit() {
    if (quitHandler)
        quitHandler();
    else
        Log::Info("Host activity: quit");
}

void DesktopHostActivity::ReceiveLink(std::string uri) {
    // Stored before the listener runs, so GetUri inside it returns the new link.
    _uri = std::move(uri);
    if (_listener) _listener();
}

}  // namespace engine
