// The layer blend-mode box of every parameter page: 32 blend modes in seven
// groups with a separator between groups. Each entry carries its blend mode value
// as Qt::UserRole data; the order of the entries is not the order of the values.
//
// Every row of the chosen-operator list shows a layer icon and a tool tip saying
// whether its operator blends with a mode other than "Normal" and whether
// geometry masks limit where it acts; the preset computes the icon index from
// the entry's parameters.
#include "postprocessing/pplayerbox.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/toolarea.h"
#include "widgets/GUI_Controls.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>

void HDRPPLayerBox::FillLayerEffectComboBox(GUI::CComboBox* combo)
{
    if (!combo)
        return;
    static const struct {
        const char* text; // null: a separator
        int value;
    } entries[] = {
        {"Blendmode Normal", 0}, {"Blendmode Aufhellen", 1}, {"Blendmode Abdunkeln", 2},
        {"Blendmode Durchschnitt", 4}, {nullptr, -1},
        {"Blendmode Multiplizieren", 3}, {"Blendmode Länge", 5}, {"Blendmode Doppelte Stärke", 6},
        {"Blendmode Kubisch", 26}, {"Blendmode Euklidisch", 27}, {"Blendmode Überblenden", 30}, {nullptr, -1},
        {"Blendmode Differenz", 7}, {"Blendmode Negation", 8}, {"Blendmode Ausschluss", 10},
        {"Blendmode Invers Addieren", 31}, {nullptr, -1},
        {"Blendmode Negativ Multiplizieren", 9}, {"Blendmode Weiches Licht", 12}, {"Blendmode Hartes Licht", 13},
        {"Blendmode Lineares Licht", 18}, {"Blendmode Strahlendes Licht", 19}, {"Blendmode Lichtpunkt", 20},
        {nullptr, -1},
        {"Blendmode Farbig abwedeln", 14}, {"Blendmode Farbig nachbelichten", 15},
        {"Blendmode Linear abwedeln", 16}, {"Blendmode Linear nachbelichten", 17}, {nullptr, -1},
        {"Blendmode Reflektieren", 22}, {"Blendmode Leuchten", 23}, {"Blendmode Farbe expandieren", 28},
        {"Blendmode Farbe komprimieren", 29}, {"Blendmode Harte Mischung", 21}, {nullptr, -1},
        {"Blendmode Quadratische Division", 11}, {"Blendmode Phoenix", 24}, {"Blendmode Division", 25},
    };
    for (const auto& e : entries) {
        if (!e.text)
            combo->insertSeparator(combo->count());
        else
            combo->addItem(QIcon(), HDRToolArea::Tr(e.text), e.value);
    }
}

void HDRPPLayerBox::setOperatorLayerIcon(QListWidgetItem* item, int index, const HDRPPCatalogue& catalogue)
{
    if (!item)
        return;
    static const struct {
        const char* icon;
        const char* state;
    } icons[4] = {{"Layer_00_normal", "normal"},
                  {"Layer_01_lighten", "aktiv"},
                  {"Layer_00_normal+selective", "normal"},
                  {"Layer_01_lighten+selective", "aktiv"}};
    QString state;
    if (index >= 0) {
        const char* icon = index <= 3 ? icons[index].icon : "Layer_xx_impossible";
        state = QString::fromUtf8(index <= 3 ? icons[index].state : "nicht verfügbar");
        item->setData(Qt::DecorationRole, QIcon::fromTheme(icon, QIcon()));
    }
    QString description;
    const int k = catalogue.FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (k >= 0) {
        const QByteArray key = ("tooltip " + catalogue.Operators()[k].sKernel).toUtf8();
        description = QCoreApplication::translate(OperatorCatalogue::TRANSLATION_CONTEXT, key.constData());
    }
    item->setData(Qt::ToolTipRole, "<H3><p>" + HDRToolArea::Tr("Layer Effekt: ") + state + "<br/><br/>" +
                                       description + "</p></H3><p></p>");
}

void HDRPPLayerBox::updateAllLayerIcons(QListWidget* list, const CPostProcessing& preset,
                                        const HDRPPCatalogue& catalogue)
{
    const bool wasBlocked = list->blockSignals(true);
    for (int i = 0; i < list->count(); ++i) {
        if (QListWidgetItem* row = list->item(i))
            setOperatorLayerIcon(row, preset.GetLayerIconIndex(i), catalogue);
    }
    list->blockSignals(wasBlocked);
}
