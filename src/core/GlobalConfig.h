#pragma once

#include <string>

// The installation's fixed identifiers, service keys and links, read from the settings (settings.json in
// the data directory, environment overrides on top). The service keys and secrets have no value in the
// source: the installer supplies them, and they are only ever handed to the services that need them —
// never logged or shown.
class GlobalConfig {
public:
    // Declares every key with its default; call before Settings::Load.
    static void DeclareSettings();

    // Product key and access key of the purchase-attribution service (secret).
    static std::string PRO_KEY();
    static std::string ACCESS_KEY();
    // API key and secret of the cash-out service (secret).
    static std::string ZORBIT_KEY();
    static std::string ZORBIT_SECRET();

    // The product's customer id in the maker's services.
    static int CID();
    // Data channel of the cash-out service.
    static int DATA_CHANNEL();
    // Function id of statistics protocol 105, also used by the ad and purchase managers.
    static int ID_105();
    // Function id of the purchase-attribution set-up.
    static int ID_45();
    // Function id of every protocol-103 report and of the cross-promotion dialog.
    static int ID_103();

    static std::string policyLink();
    static std::string termsUseLink();
    static std::string contactEmail();
    // The application's package id; the rating screen builds the store link from it.
    static std::string packName();
    // The display title, also the subject of contact mails.
    static std::string gameName();
};
