// Reverse-and-add searches for Lychrel numbers: following one number through
// many steps with checkpoint files, and sweeping start numbers for those that
// take many steps to become palindromes. The state and start files are checked
// before anything is allocated, so a hostile capacity or digit line is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace Lychrel {

// Milliseconds on some fixed origin.
using Clock = std::function<double()>;

// Digits least significant first.
using Digits = std::vector<unsigned char>;

constexpr long long kMaxCapacity = 100000000;

// A state file: output folder, iteration reached, iteration limit (= digit
// capacity), seconds spent, an unused integer, the number.
struct SState {
    QString folder;
    long long iteration = 0;
    long long limit = 0;
    double seconds = 0.0;
    long long unused = 0;
    Digits digits;
};

// Parses a state file's text; false with a reason for missing lines, a line
// that is not a number, a capacity <= 0, below digits + 1 or above 10^8.
bool ParseState(const QByteArray& text, SState* state, QString* error);
// The six lines as a checkpoint writes them.
QByteArray FormatState(const SState& state);
// Most significant digit first.
QString DigitsText(const Digits& digits);
bool IsPalindrome(const Digits& digits);
// The checkpoint interval of a digit count: 1, 10, 100, 1000, 10000 or 25000.
int CheckpointInterval(long long digitCount);

// Follows the number from the iteration reached to the limit in one-digit-per-byte
// or packed storage. A single digit or a palindrome appends its result line to
// "%010lld.txt" (the digit count) in the folder; checkpoints write the state to a
// file of that name unless it exists. Returns the number reached.
Digits RunSingle(const SState& state, bool packed, const Clock& clock);

// The start file of the sweep: first start number, capacity, step threshold,
// final digit count, output file.
struct SStart {
    Digits first;
    long long capacity = 0;
    int threshold = 0;
    int finalDigits = 0;
    QString output;
};
bool ParseStart(const QByteArray& text, SStart* start, QString* error);
// Sweeps start numbers upwards until the final digit count; appends the records,
// checkpoints and the end line to the output file.
void Search(const SStart& start, const Clock& clock);

// Asks for a state file; registered by the program's window layer (none: the
// routines that need one do nothing).
void SetStateFileChooser(std::function<QString()> chooser);
QString ChooseStateFile();

} // namespace Lychrel
