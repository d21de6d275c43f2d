// The preset tile (see hdrpresetgroupbox.h).
#include "postprocessing/hdrpresetgroupbox.h"
#include "pipeline/userfile.h"

#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresethost.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>
#include <QTextStream>
#include <QVBoxLayout>
#include <iostream>

namespace {

QString ToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// An absent, non-regular or oversized file gives the same empty list as an empty one, so a caller
// cannot tell them apart. HandleFavouritesList therefore checks the file itself before it
// overwrites anything.
QStringList ReadFavourites()
{
    QStringList list;
    QFile file;
    if (!UserFile::OpenRegular(file, PPPresets::FavouritesFile(), UserFile::MAX_SETTINGS_BYTES, nullptr))
        return list;
    QTextStream in(&file);
    // The newline written after the last entry adds no empty one: "a\nb\n" reads back as two
    // entries.
    while (!in.atEnd())
        list.append(in.readLine());
    return list;
}

} // namespace

// A new tile has a blank preset and no file; SetSettingsPath must bind it before saving, resetting
// or changing favourites makes sense. The save, rename and delete buttons exist only when
// `editable` is true, which is why other methods test these pointers for null.
HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable)
    : QGroupBox(parent), m_bEditable(editable), m_pPostProcessing(new CPostProcessing())
{
    auto* row = new QHBoxLayout(this);
    // The tile is held at its layout's size hint, so hiding or showing buttons can resize it
    // without an explicit call.
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(8);
    m_pLabel = new HDRExposureLabel(this);
    row->addWidget(m_pLabel);
    // This is also the size thumbnails are computed at, because UpdatePostProcessingInternal
    // passes the label's size to InitBuffer.
    m_pLabel->setFixedSize(230, 160);
    m_pLabel->m_bStayChecked = true;
    m_pLabel->m_iBorderWidth = 3;
    m_pLabel->UpdateStyle(false);
    // labelClicked names both a slot without arguments and a signal carrying the tile. The empty
    // qOverload picks the slot, which then emits the signal.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(15);
    row->addLayout(column);
    // Buttons appear in the column in the order of these calls. The tips are only marked for
    // translation here; AddButton translates them.
    auto add = [&](const char* icon, const char* tip, void (HDRPresetGroupBox::*slot)()) {
        QPushButton* b = AddButton(icon, tip, slot);
        column->addWidget(b);
        return b;
    };
    m_pFavouriteButton = add("PresetFavouriteUnselected", QT_TR_NOOP("Favourit"), &HDRPresetGroupBox::favouriteClicked);
    // Qt flips a checkable button before it emits clicked, so favouriteClicked already reads the
    // new state.
    m_pFavouriteButton->setCheckable(true);
    column->addItem(new QSpacerItem(1, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pCopyButton = add("PresetCopy", QT_TR_NOOP("Duplizieren"), &HDRPresetGroupBox::copyClicked);
    m_pResetButton = add("PresetToDefault", QT_TR_NOOP("Zurücksetzen"), &HDRPresetGroupBox::reloadButtonClicked);
    if (editable) {
        m_pSaveButton = add("PresetSave", QT_TR_NOOP("Einstellungen speichern"), &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = add("PresetEdit", QT_TR_NOOP("Umbenennen"), &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = add("PresetDelete", QT_TR_NOOP("Löschen"), &HDRPresetGroupBox::deleteClicked);
    }
    adjustSize();
}

// The preset was created without a parent and is freed here; the label and buttons are children of
// the tile and go with it.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

QPushButton* HDRPresetGroupBox::AddButton(const char* icon, const char* tip, void (HDRPresetGroupBox::*slot)())
{
    auto* b = new QPushButton(this);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setMaximumSize(18, 18);
    b->setToolTip(ToolTip(tr(tip)));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

// The order matters: the path is set first because FromSettings reads from it, and the title comes
// last because it uses the name just read. Reset and save start disabled, since a freshly read
// preset has no changes. Binding again to another file works out the visibility of the user preset
// buttons anew.
void HDRPresetGroupBox::SetSettingsPath(const QString& path)
{
    m_bUserPreset = path.contains(QLatin1String("_vu_"));
    m_pFavouriteButton->setVisible(true);
    if (m_pRenameButton)
        m_pRenameButton->setVisible(m_bUserPreset);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setVisible(m_bUserPreset);
    }
    if (m_pDeleteButton)
        m_pDeleteButton->setVisible(m_bUserPreset);
    for (QPushButton* b : {m_pMoveUpButton, m_pMoveDownButton})
        if (b)
            b->setVisible(false);
    m_pPostProcessing->SetSettingsPath(path);
    m_bLoadFailed = !m_pPostProcessing->FromSettings();
    // setChecked does not emit clicked, so showing the stored state does not rewrite the
    // favourites file.
    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::SetFavouriteIcon()
{
    m_pFavouriteButton->setIcon(
        QIcon::fromTheme(m_pFavouriteButton->isChecked() ? "PresetFavourite" : "PresetFavouriteUnselected"));
}

// The rendering goes through buffers that belong to the class rather than to the tile, so the
// label must take its pixmap before another tile starts its run. Without a document, a preview or
// a usable buffer the method returns early and the old thumbnail stays.
void HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    PPPresets::SDocument doc;
    if (!PPPresets::Host().CurrentDocument(doc) || !doc.preview || doc.previewSize.isEmpty())
        return;
    m_pPostProcessing->SetRunContext(doc.context);
    if (!CPostProcessing::InitBuffer(doc.preview, doc.previewSize, m_pLabel->size(), true))
        return;
    // The input is the small preview, but the preset is also told the full image size.
    m_pPostProcessing->Process(doc.width, doc.height, true);
    UpdateLabelPixmap();
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    ++m_iLabelUpdates;
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel() { m_pLabel->setPixmap(QPixmap()); }
void HDRPresetGroupBox::SetLabelHighlight(bool on) { m_pLabel->SetChecked(on); }
bool HDRPresetGroupBox::IsLabelHighlighted() const { return m_pLabel->m_bChecked; }

// SetSettingsPath shows the favourite button again, and on editable tiles bound to a user preset
// also save, rename and delete. Call this after binding, not before.
void HDRPresetGroupBox::HideAllButtons()
{
    for (QPushButton* b : {m_pFavouriteButton, m_pMoveUpButton, m_pMoveDownButton, m_pRenameButton, m_pResetButton,
                           m_pCopyButton, m_pDeleteButton, m_pSaveButton})
        if (b)
            b->setVisible(false);
    m_pLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled) { m_pResetButton->setEnabled(enabled); }

void HDRPresetGroupBox::UpdateMoveButtons(bool up, bool down)
{
    if (m_pMoveUpButton)
        m_pMoveUpButton->setEnabled(up);
    if (m_pMoveDownButton)
        m_pMoveDownButton->setEnabled(down);
}

// The file is read on each call, so a change made through another tile is seen at once.
bool HDRPresetGroupBox::IsInFavouritesList(const QString& path)
{
    return ReadFavourites().contains(path, Qt::CaseInsensitive);
}

// The whole list is read, changed in memory and written back. Adding a path that is already
// listed, even in different case, leaves the list as it was.
void HDRPresetGroupBox::HandleFavouritesList(bool add, const QString& path)
{
    QStringList list = ReadFavourites();
    if (add) {
        if (!list.contains(path, Qt::CaseInsensitive))
            list.append(path);
    } else {
        list.removeAll(path);
    }
    // Never write into a FIFO, device or folder under the list's name, nor over a
    // list too large to have been read.
    if (QFileInfo::exists(PPPresets::FavouritesFile()) &&
        UserFile::Check(PPPresets::FavouritesFile(), UserFile::MAX_SETTINGS_BYTES) != UserFile::ECheck::Ok)
        return;
    // Opening with Truncate empties the file, so the list has to be read before this point.
    QFile file(PPPresets::FavouritesFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QString& entry : list)
        out << entry << '\n';
}

// Statistics are optional: without a main window, or with one that keeps none, the event is
// dropped.
void HDRPresetGroupBox::Count(const char* counter)
{
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue(QString::fromLatin1(counter), 1);
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

// Reading the file again discards the unsaved changes held in memory. With `askforreload` false,
// or with confirmations switched off, this happens without a question.
void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    PPChain::IHost& host = PPChain::Host();
    if (askforreload && host.ConfirmationsEnabled()
        && !host.Ask(this, tr("Voreinstellung zurücksetzen"),
                     tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                         .arg(m_pPostProcessing->GetDisplayName())))
        return;
    m_bLoadFailed = !m_pPostProcessing->FromSettings();
    // Set before the signal below, so that receivers find both the values read from the file and
    // the force flag in place.
    m_pPostProcessing->m_bForceUpdate = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    emit labelClicked(this);
    SetLabelHighlight(true);
}

// saveClicked and renameClicked rely on the result: the first keeps its buttons enabled on false,
// the second takes the old name back.
bool HDRPresetGroupBox::WritePreset()
{
    const QString path = m_pPostProcessing->m_sSettingsPath;
    m_pPostProcessing->ToSettings(false);
    // The writer reports nothing: read the name back to know the file holds this preset.
    QSettings check(path, QSettings::IniFormat);
    // QSettings does not treat a missing file as an error, it merely reads as empty, so existence
    // is tested separately.
    if (!path.isEmpty() && QFile::exists(path) && check.status() == QSettings::NoError
        && check.value("DisplayName").toString() == m_pPostProcessing->m_sDisplayName)
        return true;
    std::cout << "Preset not written: " << path.toStdString() << std::endl;
    return false;
}

void HDRPresetGroupBox::saveClicked()
{
    if (!WritePreset())
        return;  // unsaved changes stay marked
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name;
    if (!PPPresets::Host().AskText(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                   m_pPostProcessing->GetDisplayName(), name))
        return;
    Count("m_iPresetRenamed");
    const QString previous = m_pPostProcessing->m_sDisplayName;
    // The new name goes into the preset first, because WritePreset writes from memory and compares
    // the file against that name.
    m_pPostProcessing->SetDisplayName(name);
    if (!WritePreset()) {
        // The file keeps the old name, and so do the preset and its title.
        m_pPostProcessing->SetDisplayName(previous);
        return;
    }
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    // Going through the save slot also disables the reset and save buttons.
    saveClicked();
}

// The dialog proposes the current name with a suffix: "Abend" becomes "Abend (Kopie)" when
// untranslated. The request is counted before the signal, whatever the receiver makes of it.
void HDRPresetGroupBox::copyClicked()
{
    QString name;
    if (!PPPresets::Host().AskText(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                                   m_pPostProcessing->GetDisplayName() + " (" + tr("Kopie") + ")", name))
        return;
    Count("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

// The favourites entry is removed while the preset still knows its path. The signal comes last, so
// nothing here touches the tile after a receiver has handled the deletion.
void HDRPresetGroupBox::deleteClicked()
{
    PPChain::IHost& host = PPChain::Host();
    if (host.ConfirmationsEnabled()
        && !host.Ask(this, tr("Voreinstellung löschen"),
                     tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->GetDisplayName())))
        return;
    HandleFavouritesList(false, m_pPostProcessing->m_sSettingsPath);
    Count("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

// The button's state decides the direction: checked adds the path, unchecked removes it. The list
// is updated before the signal, so a receiver that reads it sees the change.
void HDRPresetGroupBox::favouriteClicked()
{
    HandleFavouritesList(m_pFavouriteButton->isChecked(), m_pPostProcessing->m_sSettingsPath);
    SetFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    Count("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    Count("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
