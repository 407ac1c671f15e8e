#include "sim/phone/HostApp.h"

namespace Sim {

using namespace Engine;

HostApp::HostApp(PhoneJava& java) {
    auto& bridge = java.classes["com.orvane.nativecommunicationbridge.AndroidNativeCommunicationBridge"];
    bridge.staticMethods["receiveMessageFromLudra"] = [this](const JavaArguments& arguments) {
        if (onMessage) onMessage(std::get<std::string>(arguments.at(0)));
        return JavaValue();
    };
}

}  // namespace Sim
