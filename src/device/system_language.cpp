/*
 * Finds the device's language by comparing its name, whatever the case, with that of each
 * enumerator before Undetermined, which must therefore stay last.
 */
#include "device/system_language.h"

#include "device/device.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"

namespace device {

SystemLanguage GetSystemLanguage() {
    for (int number = 0; number < int(SystemLanguage::Undetermined); ++number)
        if (engine::EqualsIgnoreCase(engine::EnumName(SystemLanguage(number)), Device::SystemLanguage()))
            return SystemLanguage(number);
    return SystemLanguage::Undetermined;
}

} // namespace device
