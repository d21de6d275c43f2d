// The module's texts. "^1" in the version text stands for the host interface
// version the module needs.
#include "plugin/piresources.h"

std::string LoadStringResource(int16_t id)
{
    switch (id) {
    case kAboutStringId:
        return "NoctaroImport 1.21\n\xC3\x9C" "bergibt das aktuelle Bild an Noctaro (16-Bit-PPM oder 32-Bit-PFM).";
    case kVersionStringId:
        return "NoctaroImport ben\xC3\xB6tigt eine Exportschnittstelle der Version ^1 oder neuer.";
    default:
        return std::string();
    }
}

VRect LoadTemplateRect(int16_t id)
{
    switch (id) {
    case kAboutDialogId:
        return {0, 0, 200, 400};
    case kVersionAlertId:
        return {0, 0, 120, 360};
    default:
        return {0, 0, 0, 0};
    }
}
