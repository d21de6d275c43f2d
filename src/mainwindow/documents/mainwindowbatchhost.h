// The batch dialog's view of the main window: the preset library, the writer
// with the program's save settings, the dialog folder memory and the options.
#pragma once

#include <QObject>

#include "app/document.h"
#include "batch/batchhost.h"

class HDRMainWindow;

class CMainWindowBatchHost : public QObject, public IBatchHost {
    Q_OBJECT
public:
    // A child of the window; it lives as long as the window does.
    explicit CMainWindowBatchHost(HDRMainWindow& window);

    QVector<SPresetTile> PresetTiles() const override;
    std::shared_ptr<CPostProcessing> PresetCopy(int tile) const override;
    std::map<int, std::shared_ptr<CPostProcessing>> IsoPresetCopies() const override;
    BatchSaver Saver() const override;
    BatchFloatSaver FloatSaver() const override;
    QString RememberedFolder() const override;
    void RememberFolder(const QString& folder) override;
    bool RecursiveByDefault() const override;
    bool AutoLoadLastFolder() const override;
    QString SeriesFolder() const override;
    QString SingleFolder() const override;
    QString ResultsFolder() const override;
    int StructureType() const override;
    void SetStructureType(int type) override;
    QStringList OperatorNames() const override;
    QString CurrentOperator() const override;
    void SelectOperator(const QString& name) override;
    void ShowRawDevelopment() override;

private:
    HDRMainWindow& w;
    // The window's document: the remembered dialog folder.
    Documents::IDocument& m_Document;
};
