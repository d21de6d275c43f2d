// HDRPPLayerBox: the layer blend-mode box of every parameter page and the layer
// icons of the chosen-operator rows. The box lists 32 blend modes in seven groups;
// a row's icon and tool tip say whether its operator blends with a mode other than
// "Normal" and whether geometry masks limit where it acts. Nothing is kept here:
// the preset computes the icon index from its chain entry's parameters.
#pragma once

class CPostProcessing;
class HDRPPCatalogue;
class QListWidget;
class QListWidgetItem;
namespace GUI {
class CComboBox;
}

class HDRPPLayerBox {
public:
    // Appends the 32 blend modes and their separators; each entry carries its mode as Qt::UserRole data.
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);
    // Shows layer icon `index` (0..3, a larger one "impossible", a negative one keeps the icon) and
    // the tool tip with the operator's description from the catalogue.
    static void setOperatorLayerIcon(QListWidgetItem* item, int index, const HDRPPCatalogue& catalogue);
    // The icons of every row of `list` from the chain of `preset`, with the list's signals blocked.
    static void updateAllLayerIcons(QListWidget* list, const CPostProcessing& preset, const HDRPPCatalogue& catalogue);
};
