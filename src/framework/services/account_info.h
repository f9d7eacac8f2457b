#pragma once

#include <optional>
#include <string>

#include "device/options.h"
#include "engine/net/web_request.h"
#include "framework/core/mox.h"

namespace MOX::AppStore {

/// Finds the app that a developer's store page shows first. It need not outlive its request.
class AccountInfo {
public:
    using AppId = std::optional<std::string>;

    AccountInfo(device::Platform platform, Handler<const AppId&> result)
        : result(std::move(result)), platform(platform) {}

    /// `accountID` is an `ApplicationInfo::accountId` of that platform's store.
    WebRequest LoadMostImportantApp(std::string_view accountID) const;
    void OnAccountPageLoaded(const std::optional<WebRequest>& operation) const;

private:
    AppId ReadAnswer(const std::optional<WebRequest>& operation) const;

    Handler<const AppId&> result;
    device::Platform platform;
};

} // namespace MOX::AppStore
