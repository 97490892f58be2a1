#pragma once
// The phone's host activity: the system settings page, the native alert dialog, the share sheet,
// the link that opened the application, and quitting. The desktop body logs what a phone would
// show and answers nothing a player would have to press.
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Files;

struct Intent {
    std::string action;
    std::string data;  // a URI such as "package:org.example.app"
    std::vector<std::string> categories;
    int flags = 0;
};

struct AlertDialog {
    std::string title;
    std::string message;
    std::string positiveText;
    std::string negativeText;
    bool cancelable = true;
    std::function<void()> onPositive;  // may be empty: the button then only closes the dialog
    std::function<void()> onNegative;

    enum class Answer { Positive, Negative, Dismissed };
    // Runs the action of the button pressed; dismissing runs none.
    void Deliver(Answer answer) const;
};

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual std::string packageName() = 0;
    // The application's cache folder on the shared external storage (created when missing); its
    // grandparent is the folder that holds every application's external data.
    virtual std::string externalCacheDir() = 0;
    virtual void StartActivity(const Intent& intent) = 0;
    // The platform's own text of a string resource ("yes", "no") in the device's language.
    virtual std::string GetStringResource(const std::string& name) = 0;
    virtual void ShowAlertDialog(AlertDialog dialog) = 0;
    virtual void Share(const std::string& text) = 0;
    // The link that opened the application, or "" when none.
    virtual std::string GetUri() = 0;
    // Called (on the main thread) whenever a new link arrives.
    virtual void SetLinkListener(std::function<void()> listener) = 0;
    // A link arrives from outside, as the phone hands it over: it becomes the current link and
    // the listener is told.
    virtual void ReceiveLink(std::string uri) = 0;
    virtual void Quit() = 0;
};

class DesktopHostActivity : public HostActivity {
public:
    // The external storage is a folder "external" in the data folder of `files`.
    DesktopHostActivity(std::string packageName, const Files& files);
    ~DesktopHostActivity() override;

    std::string packageName() override { return _packageName; }
    std::string externalCacheDir() override;
    void StartActivity(const Intent& intent) override;
    std::string GetStringResource(const std::string& name) override;
    void ShowAlertDialog(AlertDialog dialog) override;
    void Share(const std::string& text) override;
    std::string GetUri() override { return _uri; }
    void SetLinkListener(std::function<void()> listener) override { _listener = std::move(listener); }
    void Quit() override;

    void ReceiveLink(std::string uri) override;
    // What Quit does; the program connects it to its frame loop.
    std::function<void()> quitHandler;
    // Shows a dialog for real and delivers its answer (a window installs one); without it a dialog is
    // only logged and never answered.
    std::function<void(AlertDialog)> dialogPresenter;
    // Delivers an answer as a phone does, on a thread of its own (its interface thread), so the
    // game's actions meet the same rule there as on the phone.
    void DeliverOnInterfaceThread(AlertDialog dialog, AlertDialog::Answer answer);

private:
    std::string _packageName;
    const Files& _files;
    std::string _uri;
    std::function<void()> _listener;
    std::thread _interfaceThread;
};

}  // namespace engine
