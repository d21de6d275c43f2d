// Shared pieces of the post-processing tests: the accepted operators of the
// shipped catalogue as the product documents them, a host for the dock with a
// private per-user folder, add-on slots, a preview label and a document, and a
// collector for user messages.
#pragma once

#include "pipeline/services.h"
#include "postprocessing/dockhost.h"

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace pptest {

// Rows are filled by position, so the field order here must stay in step with the table below:
// {"MP_calcPixelHSL", "color", 3, 1, 0} reads as three sliders, one spline and no colour. The two
// pointers refer to string literals, so a row owns nothing.
struct SExpectedOperator {
    const char* kernel;
    const char* type;
    int sliders;
    int splines;
    int colors;
};

// The 40 operators this edition offers, in catalogue order.
inline const std::vector<SExpectedOperator>& ExpectedOperators()
{
    // Built on the first call and then shared, which lets the function hand out a reference. Rows
    // of one type stand together: 9 tonemapping, 12 enhance, 9 exposure, 8 color and 2 smooth. A
    // new row belongs at its catalogue position, not at the end.
    static const std::vector<SExpectedOperator> ops = {
        {"MP_calcPixelTMfattal", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMmeanlog", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMmeanexp", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMsigmoid", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMmeandiff", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMmeanlin", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMgradlum", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMconstgradlum", "tonemapping", 5, 1, 0},
        {"MP_calcPixelTMlummeangrad", "tonemapping", 5, 1, 0},
        {"MP_calcPixelColorClouds", "enhance", 2, 1, 0},
        {"MP_calcPixelDeNoiseGapfill", "enhance", 3, 1, 0},
        {"MP_calcPixelDitherFS", "enhance", 1, 0, 0},
        {"MP_calcPixelDeNoiseColor", "enhance", 2, 1, 0},
        {"MP_calcPixelDeNoiseFlatten", "enhance", 2, 1, 0},
        {"MP_calcPixelDeNoiseBanding", "enhance", 2, 1, 0},
        {"MP_calcPixelGradientSoften", "enhance", 4, 1, 0},
        {"MP_calcPixelHDLumSharpen", "enhance", 2, 1, 0},
        {"MP_calcPixelDeNoiseMedian", "enhance", 1, 1, 0},
        {"MP_calcPixelDeNoiseLumHD", "enhance", 2, 1, 0},
        {"MP_calcPixelDeNoiseLumIterHD", "enhance", 3, 1, 0},
        {"MP_calcPixelDeNoiseChromaWide", "enhance", 1, 0, 0},
        {"MP_calcPixelSoftDetail", "exposure", 2, 1, 0},
        {"MP_calcPixelBasicTools", "exposure", 3, 1, 0},
        {"MP_calcPixelLightShadow", "exposure", 4, 0, 0},
        {"MP_calcPixelmanualbwpoint", "exposure", 2, 0, 0},
        {"MP_calcPixelGradationLagrange", "exposure", 0, 1, 0},
        {"MP_calcPixelAdjustLuminance", "exposure", 8, 0, 0},
        {"MP_calcPixelAddGrain", "exposure", 2, 1, 0},
        {"MP_calcPixelLocalContrast", "exposure", 2, 1, 0},
        {"MP_calcPixelSoftContrast", "exposure", 2, 1, 0},
        {"MP_calcPixelBalanceChroma", "color", 2, 1, 0},
        {"MP_calcPixelChromaticAberration", "color", 2, 0, 0},
        {"MP_calcPixelColorIntensity", "color", 1, 1, 0},
        {"MP_calcPixelColorTemperature", "color", 1, 1, 0},
        {"MP_calcPixelHSL", "color", 3, 1, 0},
        {"MP_calcPixelColorLightShadow", "color", 2, 0, 0},
        {"MP_calcPixelWhitebalance", "color", 0, 0, 1},
        {"MP_calcPixelColorBalance", "color", 3, 0, 0},
        {"MP_calcPixelImageSmooth", "smooth", 2, 1, 0},
        {"MP_calcPixelColorSmooth", "smooth", 2, 0, 1},
    };
    return ops;
}

// The dock's host for tests: everything below a private folder.
class TestHost : public PPDock::IHost {
public:
    // AddAddon needs this folder, because QFile creates a file but not its parent folders. The
    // member dir already exists when the constructor body runs, although it is declared further
    // down.
    TestHost() { QDir().mkpath(dir.path() + "/Addons/xml"); }

    // QTemporaryDir gives its path without a trailing slash; it is added so that a relative name
    // can be appended directly.
    QString PerUserFolder() const override { return dir.path() + "/"; }
    // For a slot that was not registered, value() gives an empty name and false without inserting
    // an entry, so asking never changes the map.
    QString AddonGetXmlName(int slot) const override { return addons.value(slot).first; }
    bool AddonIsValid(int slot) const override { return addons.value(slot).second; }
    // No dialog opens: the answer is whatever path the test stored beforehand, and the same holds
    // for loading.
    QString SplineSaveFileDialog() override { return savePath; }
    QString SplineLoadFileDialog() override { return loadPath; }
    QLabel* PreviewImageLabel() const override { return preview; }
    bool CurrentDocument(PPDock::SDocumentView& view) const override
    {
        // Without a document the caller's view stays untouched, so only a true result makes it
        // usable.
        if (!hasDocument)
            return false;
        view = document;
        return true;
    }

    // Writes an add-on catalogue file and registers it in a slot.
    void AddAddon(int slot, const QString& name, const QByteArray& content, bool valid = true)
    {
        // Opening with WriteOnly truncates, so a repeated name replaces the earlier content. The
        // file is closed when f goes out of scope, so the content is on disk once the method
        // returns.
        QFile f(dir.path() + "/Addons/xml/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        // A slot used twice keeps only the last entry. With valid false the file and its name are
        // still there, but AddonIsValid answers false.
        addons.insert(slot, {name, valid});
    }

    // Deletes the folder and all files in it when the host is destroyed, so paths handed out don't
    // outlive the host.
    QTemporaryDir dir;
    QMap<int, QPair<QString, bool>> addons;
    QString savePath;
    QString loadPath;
    // Not owned; the test keeps the label alive while the host may hand it out.
    QLabel* preview = nullptr;
    bool hasDocument = false;
    PPDock::SDocumentView document;
};

// Installs itself as the dock host for the life of a test.
class ScopedHost {
public:
    // The member host is constructed before this body and destroyed after the destructor's body,
    // so the registered pointer stays valid for as long as it is set.
    ScopedHost() { PPDock::SetHost(&host); }
    // Clears the registration instead of restoring an earlier one, so two of these must not
    // overlap.
    ~ScopedHost() { PPDock::SetHost(nullptr); }
    TestHost host;
};

// Collects critical messages while it lives, registering itself on construction and clearing the
// registration on destruction; a test reads them from messages in order of arrival.
class MessageCollector : public Services::IUserMessages {
public:
    MessageCollector() { Services::SetUserMessages(this); }
    ~MessageCollector() override { Services::SetUserMessages(nullptr); }
    // The + binds before <<, so each call adds one entry: title "Error" and text "no file" become
    // "Error: no file".
    void Critical(const QString& title, const QString& text) override { messages << title + ": " + text; }
    QStringList messages;
};

// The XML head of a catalogue with the shipped catalogue's DTD defaults.
inline QByteArray CatalogueHead()
{
    // Ends after the document type, so the caller appends the operators element itself. A parser
    // that applies these defaults reads an operator without attributes for them as visible "1" and
    // type "tonemapping"; version has no default and must be written out.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE operators [\n"
           "<!ELEMENT operators (operator+)>\n"
           "<!ATTLIST operator visible (0|1) '1' version CDATA #REQUIRED type (tonemapping|enhance) 'tonemapping'>\n"
           "<!ATTLIST slider visible (0|1) '1' version CDATA #REQUIRED>\n"
           "]>\n";
}

} // namespace pptest
