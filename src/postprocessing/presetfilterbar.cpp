// The library's header: category buttons, search field and search-tag combo, and
// the one rule that turns their state into every tile's visible flag.
#include "postprocessing/presetfilterbar.h"

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "pipeline/presetcategories.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsearchstyle.h"
#include "postprocessing/presetsdocktext.h"
#include "postprocessing/presettilegrid.h"
#include "widgets/GUI_Controls.h"
#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <iostream>

using PresetsDockText::ToolTip;
using PresetsDockText::Tr;

HDRPresetFilterBar::HDRPresetFilterBar(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    // Ties the bar's size to the layout's size hint, so a parent cannot stretch or squeeze it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto newRow = [column](int spacing) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        // A negative spacing keeps the layout's own default; the search row uses that and sets its
        // one gap by hand.
        if (spacing >= 0)
            row->setSpacing(spacing);
        column->addLayout(row);
        return row;
    };
    // The fixed heights of the first row's buttons and of the favourites button.
    static const int kHeights[PresetCategories::COUNT] = {20, 20, 0, 0, 0, 0, 0, 0, 18};
    auto create = [this](int i) {
        return CreateCategoryButton(PresetCategories::Caption(i), PresetCategories::At(i).key, kHeights[i]);
    };
    QHBoxLayout* row = nullptr;
    // Two buttons to a row: 0 and 1 share the first, 2 and 3 the second. Button 0 has to be made
    // before the rest of the constructor, which takes its width from there.
    for (int i = 0; i < PresetCategories::FAVOURITES; ++i) {
        if (i % 2 == 0)
            row = newRow(16);
        row->addWidget(create(i));
    }
    _QPushButton* favourites = create(PresetCategories::FAVOURITES);
    // Spans a pair of buttons: 140 * 2 + 4 = 284.
    favourites->setFixedWidth(m_vecCategoryButtons.first()->width() * 2 + 4);
    favourites->setIcon(QIcon::fromTheme("PresetFavourite"));
    // CreateCategoryButton has just appended the button, so it is the last one. BelongsTo and
    // setAllVisibleStates recognise favourites by this index.
    m_iFavouritesButton = m_vecCategoryButtons.size() - 1;
    newRow(16)->addWidget(favourites);

    QHBoxLayout* actions = newRow(16);
    actions->setAlignment(Qt::AlignLeft);
    auto* import = new QPushButton(Tr("Preset Import"), this);
    import->setFixedSize(m_vecCategoryButtons.first()->width() - 18, 28);
    import->setToolTip(ToolTip(Tr("Tooltip Preset Import")));
    connect(import, &QPushButton::clicked, this, &HDRPresetFilterBar::importClicked);
    auto* shop = new QPushButton(this);
    shop->setIcon(QIcon::fromTheme("ShopPage"));
    shop->setFixedSize(32, 32);
    shop->setToolTip(ToolTip(Tr("Tooltip Shop")));
    connect(shop, &QPushButton::clicked, this, &HDRPresetFilterBar::shopClicked);
    auto* exportButton = new QPushButton(Tr("Preset Export"), this);
    exportButton->setFixedSize(m_vecCategoryButtons.first()->width() - 18, 28);
    exportButton->setToolTip(ToolTip(Tr("Tooltip Preset Export")));
    connect(exportButton, &QPushButton::clicked, this, &HDRPresetFilterBar::exportClicked);
    actions->addWidget(import);
    actions->addWidget(shop);
    actions->addWidget(exportButton);

    QHBoxLayout* search = newRow(-1);
    m_pSearchField = new GUI::QLineEditExt(this);
    m_pSearchField->setTextMargins(20, 1, 5, 1);
    m_pSearchField->setMaxLength(100);
    m_pSearchField->setFixedWidth(142);
    m_pSearchField->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchField->setToolTip(ToolTip(Tr("Tooltip PP Preset Suchfilter")));
    SetDynamicStyleSheets();
    connect(m_pSearchField, &QLineEdit::textChanged, this, &HDRPresetFilterBar::updateSearchFilterList);
    m_pTagComboBox = new GUI::CComboBox(this);
    m_pTagComboBox->setMaxVisibleItems(20);
    m_pTagComboBox->setFixedWidth(142);
    m_pTagComboBox->setStyleSheet("font: 10px;");
    m_pTagComboBox->setToolTip(ToolTip(Tr("Tooltip PP Preset SearchTag Combobox")));
    search->addWidget(m_pSearchField);
    search->addSpacing(2);
    search->addWidget(m_pTagComboBox);
    // Filled before the connect below, so that the index changes caused by adding the entries do
    // not reach filterTagComboBoxIndexChanged.
    FillFilterTagComboBoxFromPresets();
    connect(m_pTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetFilterBar::filterTagComboBoxIndexChanged);
}

_QPushButton* HDRPresetFilterBar::CreateCategoryButton(const QString& text, const QString& key, int height)
{
    auto* button = new _QPushButton(text, this);
    button->m_sKey = key;
    button->m_sLabel = text;
    button->setFixedWidth(140);
    button->setCheckable(true);
    // Only the first button made starts checked; this works because the button joins the list
    // further down, after the test.
    button->setChecked(m_vecCategoryButtons.isEmpty());
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << " Create Preset Category: " << text.toStdString() << std::endl;
    if (height > 0)
        button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetFilterBar::filterButtonClicked);
    // The two lists run in parallel, one index for both. The plain label is kept apart because the
    // button's text later gets a count added.
    m_lstCategoryLabels.append(text);
    m_vecCategoryButtons.append(button);
    return button;
}

const QVector<HDRPresetGroupBox*>& HDRPresetFilterBar::Tiles() const
{
    // The result is a reference, so the empty case needs a vector that outlives the call. Loops
    // over Tiles() then simply do nothing without a grid.
    static const QVector<HDRPresetGroupBox*> none;
    return m_pTiles ? m_pTiles->PresetGroupBoxes() : none;
}

void HDRPresetFilterBar::SetDynamicStyleSheets()
{
    if (m_pSearchField)
        m_pSearchField->setStyleSheet(Kit::ReplaceStyleSheetCodes(QString::fromLatin1(kSearchStyle)));
}

// Goes through click(), so a choice made by code takes the same path as the user's. Qt ignores
// click() on a disabled button, so a category that EnableFilterButtons switched off cannot be
// chosen this way either.
void HDRPresetFilterBar::SelectFilterButton(int i, bool autoSelect)
{
    if (i < 0 || i >= m_vecCategoryButtons.size())
        return;
    if (autoSelect || !m_pTiles) {
        m_vecCategoryButtons[i]->click();
        return;
    }
    // click() runs filterButtonClicked before it returns, so the flag is down for exactly that
    // handling. It is set to true afterwards, whatever it was before.
    m_pTiles->m_bAutoSelect = false;
    m_vecCategoryButtons[i]->click();
    m_pTiles->m_bAutoSelect = true;
}

bool HDRPresetFilterBar::IsFilterButtonChecked(int i) const
{
    return i >= 0 && i < m_vecCategoryButtons.size() && m_vecCategoryButtons[i]->isChecked();
}

QString HDRPresetFilterBar::GetCategoryName(int i) const
{
    return i >= 0 && i < m_lstCategoryLabels.size() ? m_lstCategoryLabels[i] : QString();
}

QString HDRPresetFilterBar::GetActiveCategoryName() const
{
    QString name;
    // Starts at button 0, unlike CheckedCategoryKey. If several buttons were checked the last
    // would win; with none the name stays empty.
    for (int i = 0; i < m_vecCategoryButtons.size(); ++i)
        if (m_vecCategoryButtons[i]->isChecked())
            name = m_lstCategoryLabels.value(i);
    return name;
}

QString HDRPresetFilterBar::CheckedCategoryKey() const
{
    // Button 0 accepts every loaded tile and stands for no single category, so it is skipped; with
    // it checked the key is empty.
    for (int i = 1; i < m_vecCategoryButtons.size(); ++i)
        if (m_vecCategoryButtons[i]->isChecked() && !m_vecCategoryButtons[i]->m_sKey.isEmpty())
            return m_vecCategoryButtons[i]->m_sKey;
    return QString();
}

bool HDRPresetFilterBar::BelongsTo(const HDRPresetGroupBox* tile, int button) const
{
    // Tested first, so a tile that failed to load belongs nowhere, not even under button 0, and is
    // neither shown nor counted.
    if (tile->m_bLoadFailed)
        return false;
    if (button == 0)
        return true;
    // Favourites go by the preset's settings path and not by its category, so one preset can
    // belong to its own category and to the favourites at once.
    if (button == m_iFavouritesButton)
        return HDRPresetGroupBox::IsInFavouritesList(tile->PostProcessing()->m_sSettingsPath);
    return tile->PostProcessing()->m_sCategory == m_vecCategoryButtons[button]->m_sKey;
}

void HDRPresetFilterBar::setAllVisibleStates()
{
    // Hides every tile at first; afterwards only the m_bVisible flags are set here, and the grid's
    // ReLayout follows once they are all known.
    for (HDRPresetGroupBox* tile : Tiles())
        tile->setVisible(false);
    const QString text = m_pSearchField->text();
    // Button 0 decides alone if checked, then the favourites button; otherwise a tile passes when
    // any checked category takes it.
    for (HDRPresetGroupBox* tile : Tiles()) {
        bool visible = false;
        if (IsFilterButtonChecked(0))
            visible = BelongsTo(tile, 0);
        else if (IsFilterButtonChecked(m_iFavouritesButton))
            visible = BelongsTo(tile, m_iFavouritesButton);
        else
            for (int i = 1; i < m_vecCategoryButtons.size() && !visible; ++i)
                visible = m_vecCategoryButtons[i]->isChecked() && BelongsTo(tile, i);
        const CPostProcessing* chain = tile->PostProcessing();
        // The category and the text must both agree. Every string contains an empty text, so an
        // empty search field filters nothing out.
        tile->m_bVisible = visible
            && (chain->GetDisplayNameWithCategory().contains(text, Qt::CaseInsensitive)
                || chain->m_sTranslatedSearchTag.contains(text, Qt::CaseInsensitive));
    }
    // The very first call only sets the flags and skips the layout; from the second call on each
    // one lays the grid out again.
    if (!m_bFirstVisibleStates && m_pTiles)
        m_pTiles->ReLayout();
    m_bFirstVisibleStates = false;
}

void HDRPresetFilterBar::filterButtonClicked()
{
    // sender() is null when the function is called directly. Without one of the category buttons
    // as origin, only the visible states are renewed; checks, selection and scroll position stay.
    QObject* origin = sender();
    auto* button = qobject_cast<_QPushButton*>(origin);
    if (button && !m_vecCategoryButtons.contains(button))
        button = nullptr;
    if (button) {
        // The first button must keep the search text: updateSearchFilterList switches to it while
        // the user types, and clearing here would erase what was just typed.
        if (button != m_vecCategoryButtons.first())
            ClearSearchFilter();
        // Keeps the buttons exclusive by hand. It also checks a button again that its own second
        // click has just unchecked, and setChecked sends no clicked signal, so this slot is not
        // entered anew.
        for (_QPushButton* b : m_vecCategoryButtons)
            b->setChecked(b == button);
    }
    setAllVisibleStates();
    if (!button || !m_pTiles)
        return;
    // Needs the flags setAllVisibleStates has just set: a selected preset that still passes the
    // filter is scrolled to, otherwise the first visible one is selected.
    HDRPresetGroupBox* selected = m_pTiles->GetSelectedPresetGroupBox();
    if (selected && selected->m_bVisible)
        m_pTiles->ScrollToActivePreset();
    else
        m_pTiles->SelectFirstVisiblePreset();
}

// Both widgets are silenced, or each change would start a filter pass of its own through the
// slots; the caller has to renew the visible states afterwards. Combo entry 1 is the one for an
// empty search.
void HDRPresetFilterBar::ClearSearchFilter()
{
    m_pSearchField->blockSignals(true);
    m_pSearchField->clear();
    m_pSearchField->blockSignals(false);
    m_pTagComboBox->blockSignals(true);
    m_pTagComboBox->setCurrentIndex(1);
    m_pTagComboBox->blockSignals(false);
}

void HDRPresetFilterBar::updateSearchFilterList()
{
    const QString text = m_pSearchField->text();
    // A search runs over all categories, so text typed under another one switches to button 0
    // first, without automatic selection. An empty text leaves the category alone.
    if (!IsFilterButtonChecked(0) && !text.isEmpty())
        SelectFilterButton(0, false);
    // The combo follows the field: entry 1 for no text, 0 for free text, and from 2 on the tag
    // equal to the text. With "Film" at 2 and "Portrait" at 3, typing "Portrait" selects 3 and
    // "Portr" selects 0. This comparison minds case, although the filter itself does not.
    int entry = 1;
    if (!text.isEmpty()) {
        entry = 0;
        for (int i = 2; i < m_lstTags.size(); ++i)
            if (m_lstTags[i] == text) {
                entry = i;
                break;
            }
    }
    // With signals on, choosing entry 0 would run filterTagComboBoxIndexChanged, which would
    // replace the typed text with that entry's empty string.
    m_pTagComboBox->blockSignals(true);
    m_pTagComboBox->setCurrentIndex(entry);
    m_pTagComboBox->blockSignals(false);
    setAllVisibleStates();
}

void HDRPresetFilterBar::filterTagComboBoxIndexChanged(int index)
{
    // The filter runs through the field: setText emits textChanged, which leads to
    // updateSearchFilterList. Setting the text already there emits nothing. The index -1 of an
    // emptied combo is passed over.
    if (index >= 0 && index < m_lstTags.size())
        m_pSearchField->setText(m_lstTags[index]);
}

void HDRPresetFilterBar::FillFilterTagComboBoxFromPresets()
{
    // Two empty strings stand in for the two fixed entries, so that m_lstTags[i] is the text of
    // combo entry i; every append below must be paired with an addItem. The list is reset before
    // the combo because on a refill the first addItem changes the index with signals still on.
    m_lstTags = {QString(), QString()};
    m_pTagComboBox->clear();
    m_pTagComboBox->addItem(Tr("SearchTag Benutzer"));
    m_pTagComboBox->addItem(Tr("SearchTag leer"));
    // Qt 6's plain \W treats letters such as "ü" as separators.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (HDRPresetGroupBox* tile : Tiles()) {
        const QString tag = tile->PostProcessing()->m_sTranslatedSearchTag;
        if (tag.isEmpty())
            continue;
        // The whole tag comes before its words: "Film Look" adds "Film Look", "Film" and "Look",
        // and a later tag "Film" adds nothing more. A tag of one word is found again by the loop
        // below and not doubled.
        if (!m_lstTags.contains(tag)) {
            m_lstTags.append(tag);
            m_pTagComboBox->addItem(QIcon::fromTheme("AddonItem"), tag);
        }
        for (const QString& word : tag.split(separators, Qt::SkipEmptyParts))
            if (!m_lstTags.contains(word)) {
                m_lstTags.append(word);
                m_pTagComboBox->addItem(QIcon::fromTheme("AddonItemPart"), word);
            }
    }
    m_pTagComboBox->blockSignals(true);
    m_pTagComboBox->setCurrentIndex(1);
    m_pTagComboBox->blockSignals(false);
}

void HDRPresetFilterBar::UpdateFilterButtonsTexts()
{
    for (int i = 0; i < m_vecCategoryButtons.size(); ++i) {
        int count = 0;
        // Counted by category alone, so typing in the search field does not change the numbers.
        for (const HDRPresetGroupBox* tile : Tiles())
            count += BelongsTo(tile, i) ? 1 : 0;
        const QString& label = m_lstCategoryLabels[i];
        // Built from the stored label, since the button's own text may already hold an older
        // count: "Film" with 12 tiles reads "Film: 12", and with none just "Film".
        m_vecCategoryButtons[i]->setText(count > 0 ? label + QStringLiteral(": %1").arg(count, 0, 10) : label);
    }
}

void HDRPresetFilterBar::EnableFilterButtons()
{
    // Starts at 1, so button 0 is never disabled here and a search can switch to it even while the
    // library is empty.
    for (int i = 1; i < m_vecCategoryButtons.size(); ++i) {
        bool any = false;
        for (const HDRPresetGroupBox* tile : Tiles())
            any = any || BelongsTo(tile, i);
        m_vecCategoryButtons[i]->setEnabled(any);
    }
    UpdateFilterButtonsTexts();
}
