// The options dialog's key table: one row per value, with its options.ini key
// (or none for the values kept only while the program runs), its read rule, its
// page, its start value, its control and its field in SProgramSettings. Reading
// options.ini, writing it, resetting a page and filling the record all walk this
// table; nothing else names a key.
#pragma once

#include "app/programsettings.h"

#include <QString>
#include <variant>
#include <vector>

class HDRSlider;
class HDROptionsWindow;
class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSettings;

namespace OptionsKeys {

enum class EPage { Program, Export, Calc, Fileformat, Automatics };

enum class ERule {
    Plain,         // an absent or unusable value leaves the control as it is
    AbsentClears,  // an absent key empties the text, clears the box or selects choice 0
    CheckState,    // like Plain, but the box is written as Qt::CheckState (0 or 2)
    CheckStateAbsentClears,
    ThroughFloat,  // like Plain, the number rounded to a float first, as the engine keeps it
};

// The start value: keep the control as it is, the slider's centre, or a value.
struct SCentre {};
using Default = std::variant<std::monostate, SCentre, bool, int, double, float, QString>;

// The control. A bare int is a choice the dialog keeps itself (the chosen editor:
// values above 3 read as 0).
using Control = std::variant<QLineEdit*, QAbstractButton*, QComboBox*, QDoubleSpinBox*, HDRSlider*, int*>;

// The field of the record the table was made for; none for controls only the
// dialog itself uses.
using Field = std::variant<std::monostate, QString*, bool*, int*, double*, float*>;

struct SKey {
    const char* key; // nullptr: not in options.ini
    ERule rule;
    EPage page;
    Default start;
    Control control;
    Field field;
};

// Every row, in the order options.ini is written, bound to the dialog's controls
// and to the fields of `record`.
std::vector<SKey> Keys(HDROptionsWindow& w, SProgramSettings& record);

// Sets each keyed control from options.ini when its value is usable.
void Read(const QSettings& ini, const std::vector<SKey>& keys);
// Copies every control's value into its field of the record.
void Fill(const std::vector<SKey>& keys);
// Clears the file and writes the record's field of every keyed row.
void Write(QSettings& ini, const std::vector<SKey>& keys);
// Gives the controls of `page` their start values.
void Reset(const std::vector<SKey>& keys, EPage page);

} // namespace OptionsKeys
