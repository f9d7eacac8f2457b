// A store's answer about an app: the first byte picks the store ("0" Android, "1" iOS), the rest is the page.
#include "framework/services/application_info_loader.h"
#include "support.h"

using namespace MOX::AppStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch();
    const std::string_view page = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        ApplicationInfoLoader loader(device::Platform::Android, [](const ApplicationInfoLoader::Record&) {});
        loader.ParseAndroidPage(page);
    } else {
        ApplicationInfoLoader::ParseiOSPage(page);
    }
    return 0;
}
