/*
 * Fills the simulated Java side with classes whose methods are lambdas over this object's counter,
 * photo list and permissions. Calls on the settings and media classes pass through `OnActivity`,
 * which checks the argument list before the body runs. The lambdas hold `this`, so the object has
 * to outlive the calls made through those tables.
 */
#include "sim/phone/HostApp.h"

namespace Sim {

using namespace Engine;

HostApp::HostApp(PhoneJava& java, PhonePermissions& permissions) : _java(java), _permissions(permissions) {
    auto& bridge = java.classes["com.orvane.nativecommunicationbridge.AndroidNativeCommunicationBridge"].staticMethods;
    // This one takes the message first and no activity. Without a listener the message is dropped.
    bridge["receiveMessageFromLudra"] = [this](const JavaArguments& arguments) {
        if (onMessage) onMessage(std::get<std::string>(arguments.at(0)));
        return JavaValue();
    };

    auto& settings = java.classes["com.orvane.nativeappsettings.AndroidNativeAppSettings"].staticMethods;
    settings["openAppSettings"] = OnActivity(1, [this](const JavaArguments&) {
        ++settingsPageVisits;
        return JavaValue();
    });

    auto& media = java.classes["com.orvane.savemedia.SaveMedia"].instanceMethods;
    media["RequestPermissions"] = OnActivity(1, [this](const JavaArguments&) {
        _permissions.Request(PhonePermissions::Photos);
        return JavaValue();
    });
    media["HasPhotoPermissions"] =
        OnActivity(1, [this](const JavaArguments&) { return _permissions.IsGranted(PhonePermissions::Photos); });
    media["SaveImageToLibrary"] = Saver(false, false);
    media["SaveImageToLibraryWithAlbum"] = Saver(false, true);
    media["SaveVideoToLibrary"] = Saver(true, false);
    media["SaveVideoToLibraryWithAlbum"] = Saver(true, true);
}

PhoneJava::Method HostApp::OnActivity(std::size_t argumentCount, PhoneJava::Method method) {
    return [=, this](const JavaArguments& arguments) {
        // `argumentCount` includes the activity. The size is tested first, so `front()` is not
        // reached with an empty list.
        if (arguments.size() != argumentCount || arguments.front() != JavaValue(_java.Activity())) {
            throw JavaError("java.lang.NoSuchMethodError: no method takes these arguments");
        }
        return method(arguments);
    };
}

PhoneJava::Method HostApp::Saver(bool isVideo, bool withAlbum) {
    // Two arguments are the activity and the path; the third is the album. A refused permission
    // gives false and leaves `photoLibrary` as it was.
    return OnActivity(withAlbum ? 3 : 2, [=, this](const JavaArguments& arguments) {
        if (!_permissions.IsGranted(PhonePermissions::Photos)) return false;
        const std::string album = withAlbum ? std::get<std::string>(arguments[2]) : "";
        photoLibrary.push_back({isVideo, std::get<std::string>(arguments[1]), album});
        return true;
    });
}

}  // namespace Sim
