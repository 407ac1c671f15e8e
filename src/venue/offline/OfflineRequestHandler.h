#pragma once

#include "venue/offline/LocalDatabase.h"
#include "venue/request/APISettings.h"
#include "venue/request/IVenueAPIRequestHandler.h"

namespace Orvane::PlatformV2::Request {

/// What all offline handlers do: ask their database when they are sent, without waiting. Their url is the path alone.
class OfflineRequestHandler : public IVenueAPIRequestHandler {
public:
    Task SendRequest() final {
        _answer = Ask(*_database, _url);
        co_return;
    }
    const std::string& GetError() const final { return _answer.error; }
    const std::string& GetResponse() const final { return _answer.data; }

protected:
    OfflineRequestHandler(std::string url, std::shared_ptr<OfflineDatabase> database)
        : _url(std::move(url)), _database(std::move(database)) {
        AR::Utils::CheckObject(_database, "database");
    }

private:
    virtual OfflineAnswer Ask(OfflineDatabase& database, std::string_view url) const = 0;

    std::string _url;
    std::shared_ptr<OfflineDatabase> _database;
    OfflineAnswer _answer;
};

/// `Route` is the GET of the public API or that of the gateway.
template <class Database, OfflineAnswer (OfflineDatabase::*Route)(std::string_view) const>
class OfflineGetHandler : public OfflineRequestHandler {
public:
    OfflineGetHandler(std::string url, std::shared_ptr<Database> database)
        : OfflineRequestHandler(std::move(url), std::move(database)) {}

private:
    OfflineAnswer Ask(OfflineDatabase& database, std::string_view url) const final { return (database.*Route)(url); }
};

template <class Database>
class OfflinePostHandler : public OfflineRequestHandler {
public:
    OfflinePostHandler(std::string url, std::string payload, std::shared_ptr<Database> database)
        : OfflineRequestHandler(std::move(url), std::move(database)), _payload(std::move(payload)) {}

private:
    OfflineAnswer Ask(OfflineDatabase& database, std::string_view url) const final {
        return database.AnswerPublicPost(url, _payload);
    }

    std::string _payload;
};

/// The handler over the settings' database asset or, without one, over `fixture`, which is made on first need.
template <class AssetHandler, class FixtureHandler, class... Arguments>
HandlerPtr CreateOfflineHandler(const APISettings& settings, std::shared_ptr<LocalDatabase>& fixture,
                                const Arguments&... arguments) {
    if (settings.localDatabase) return std::make_unique<AssetHandler>(arguments..., settings.localDatabase);
    if (!fixture) fixture = std::make_shared<LocalDatabase>();
    return std::make_unique<FixtureHandler>(arguments..., fixture);
}

}  // namespace Orvane::PlatformV2::Request
