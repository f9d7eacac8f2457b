/*
 * Installs a java/util/Locale class whose default locale names the device's language, looked up at
 * each call so that a change of the options shows at once.
 */
#include "device/locale_stand_in.h"

#include "device/android_bridge.h"
#include "device/device.h"

namespace device {

void LocaleStandIn::Install() {
    const std::string type = "java/util/Locale";
    const AndroidObject locale = AndroidObject(type).Define<AndroidObject>(
        "getDisplayLanguage", [](const AndroidObject& /*inLocale*/) { return Device::SystemLanguage(); });
    // The US locale needs no members, as it only serves as the argument of getDisplayLanguage.
    AndroidBridge::InstallClass(type).DefineField("US", AndroidObject(type)).Define("getDefault", [=] {
        return locale;
    });
}

} // namespace device
