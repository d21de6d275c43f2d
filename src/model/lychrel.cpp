/*
 * Turns state and start texts into checked structures, runs reverse-and-add on them and writes the
 * results as text files. Numbers travel as Digits with the ones digit at index 0; ToDigits and
 * DigitsText reverse them on the way in and out. RunSingle expects a state that satisfies
 * ParseState's limits, loads it into a Number and steps that through the engine, leaving
 * checkpoints that ParseState can read again. Search does its own digit-by-digit addition instead,
 * since its numbers are short and no engine tables are needed.
 */
#include "model/lychrel.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/analysis/MP_reverseadd.h"
#include "pipeline/loadingservices.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <iostream>
#include <set>

namespace Lychrel {

namespace {

// Holds the one registered callback shared by SetStateFileChooser and ChooseStateFile. Being a
// function-local static, it exists before its first use even if that happens during static
// initialisation.
std::function<QString()>& Chooser()
{
    static std::function<QString()> chooser;
    return chooser;
}

// On failure *value is overwritten with 0, so callers have to go by the return value. A number too
// large for 64 bits fails as well.
bool ToInteger(const QByteArray& line, long long* value)
{
    bool ok = false;
    *value = line.trimmed().toLongLong(&ok);
    return ok;
}

// Decimal digits only; leading zeros are not counted (zero keeps one digit).
bool ToDigits(const QByteArray& line, Digits* digits)
{
    const QByteArray t = line.trimmed();
    // The empty test is needed because all_of is true for an empty range. A sign, a decimal point
    // or an inner blank refuses the line, and *digits is still untouched then.
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    digits->clear();
    for (auto it = t.rbegin(); it != t.rend(); ++it)
        digits->push_back(static_cast<unsigned char>(*it - '0'));
    // The most significant digits are at the back, so leading zeros are popped there: "007"
    // becomes {7} and "000" stops at {0}.
    while (digits->size() > 1 && digits->back() == 0)
        digits->pop_back();
    return true;
}

// Accepts both LF and CRLF endings. A line break at the end of the text yields one more, empty,
// entry, so the callers test for a minimum number of lines and not an exact one.
QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// The folder is joined without a separator, so it has to end with one. A count of 1234 gives
// "0000001234.txt".
QString CountFile(const QString& folder, long long digitCount)
{
    return folder + QString::asprintf("%010lld.txt", digitCount);
}

void Append(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::Append))
        f.write(bytes);
}

double Now(const Clock& clock) { return clock ? clock() : MP_UI_GetActualTime(); }

// The number in one of the two storages, with the engine's step.
class Number {
public:
    // The capacity is in digits and must exceed the start length, or the first carry has no room.
    // For 100 digits the packed form takes 102 / 2 + 1 = 52 bytes and the plain form 101. The zero
    // fill matters because Set ORs packed digits into place.
    Number(const Digits& d, long long capacity, bool packed) : packed_(packed), n_(int(d.size()))
    {
        const size_t bytes = packed ? size_t(capacity + 2) / 2 + 1 : size_t(capacity) + 1;
        a_.assign(bytes, 0);
        b_.assign(bytes, 0);
        for (int i = 0; i < n_; ++i)
            Set(a_, i, d[size_t(i)]);
        if (packed) {
            // The packed step needs only this one table; carries_ stays empty and its length is
            // not passed to the engine.
            table_.resize(MP_ADDREVERSE_BYTEPAIR_ENTRIES);
            MP_AddReverseFillBytePairTable(table_.data());
        } else {
            table_.resize(MP_ADDREVERSE_PAIR_ENTRIES);
            carries_.resize(MP_ADDREVERSE_PAIR_ENTRIES);
            MP_AddReverseFillPairTables(table_.data(), carries_.data());
        }
    }
    void Step()
    {
        const int tableLength = int(table_.size()), carriesLength = int(carries_.size());
        // The engine reads a_, puts the sum into b_ and returns by how many digits the number
        // grew; the swap below then makes the sum the current number without copying it.
        const int grew = packed_ ? MP_MT_AddReverse4Bit(a_.data(), b_.data(), n_, table_.data(), tableLength)
                                 : MP_MT_AddReverse(a_.data(), b_.data(), n_, table_.data(), tableLength,
                                                    carries_.data(), carriesLength);
        if (grew < 0)
            return; // the digits come from ToDigits and the tables are full size: never refused
        n_ += grew;
        std::swap(a_, b_);
    }
    int Size() const { return n_; }
    Digits Get() const
    {
        Digits d(static_cast<size_t>(n_));
        for (int i = 0; i < n_; ++i)
            d[size_t(i)] = Digit(i);
        return d;
    }

private:
    unsigned char Digit(int i) const
    {
        // Two digits share a byte, the even index in the low half: digit 5 is in byte 2, shifted
        // by 4.
        return packed_ ? static_cast<unsigned char>((a_[size_t(i / 2)] >> ((i % 2) * 4)) & 15) : a_[size_t(i)];
    }
    // In packed form the target half-byte must still be zero, as the new digit is ORed in. That
    // holds for the constructor, which sets each digit once in a cleared buffer.
    void Set(std::vector<unsigned char>& v, int i, unsigned char d)
    {
        if (!packed_)
            v[size_t(i)] = d;
        else
            v[size_t(i / 2)] = static_cast<unsigned char>(v[size_t(i / 2)] | (d << ((i % 2) * 4)));
    }
    bool packed_;
    int n_;
    std::vector<unsigned char> a_, b_;
    std::vector<uint16_t> table_;
    std::vector<uint8_t> carries_;
};

} // namespace

// Fills *state only when all checks pass, so a failed parse leaves the caller's state as it was.
// `error` may be null.
bool ParseState(const QByteArray& text, SState* state, QString* error)
{
    const QList<QByteArray> lines = Lines(text);
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (lines.size() < 6)
        return fail("missing lines");
    SState s;
    s.folder = QString::fromUtf8(lines[0].trimmed());
    bool ok = false;
    s.seconds = lines[3].trimmed().toDouble(&ok);
    if (!ToInteger(lines[1], &s.iteration) || !ToInteger(lines[2], &s.limit) || !ok)
        return fail("a number line is not a number");
    // The unused line: a checkpoint writes "<count> digits" there.
    s.unused = lines[4].trimmed().split(' ').value(0).toLongLong();
    if (!ToDigits(lines[5], &s.digits))
        return fail("the number holds other characters than digits");
    // The limit doubles as the digit capacity of Number, hence the spare digit: a 3-digit number
    // needs a limit of at least 4.
    if (s.limit <= 0 || s.limit > kMaxCapacity || s.limit < static_cast<long long>(s.digits.size()) + 1)
        return fail("capacity out of range");
    // An iteration equal to the limit is accepted; RunSingle then takes no step and returns the
    // digits as given.
    if (s.iteration < 0 || s.iteration > s.limit)
        return fail("iteration out of range");
    *state = s;
    return true;
}

QByteArray FormatState(const SState& s)
{
    return (s.folder + "\r\n" + QString::number(s.iteration) + "\r\n" + QString::number(s.limit) + "\r\n" +
            QString::number(s.seconds, 'f', 6) + "\r\n" + QString::number(s.digits.size()) + " digits\r\n" +
            DigitsText(s.digits))
        .toUtf8();
}

QString DigitsText(const Digits& digits)
{
    QString t;
    t.reserve(int(digits.size()));
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        t += QChar('0' + *it);
    return t;
}

// Compares the lower half with the upper half read backwards, so the middle digit of an odd length
// is not looked at. A single digit needs no comparison and counts as a palindrome.
bool IsPalindrome(const Digits& d) { return std::equal(d.begin(), d.begin() + long(d.size() / 2), d.rbegin()); }

// The interval counts gained digits, not iterations, because RunSingle advances its counter only
// when the number grows.
int CheckpointInterval(long long count)
{
    if (count < 10)
        return 1;
    if (count < 100)
        return 10;
    if (count < 1000)
        return 100;
    if (count < 10000)
        return 1000;
    return count < 25000 ? 10000 : 25000;
}

Digits RunSingle(const SState& state, bool packed, const Clock& clock)
{
    Number number(state.digits, state.limit, packed);
    double seconds = state.seconds;
    double t0 = Now(clock);
    const double start = t0;
    long long counter = 0;
    long long lastCount = number.Size();
    // `it` is the number of steps already done, so the step taken in this pass is reported and
    // saved as it + 1.
    for (long long it = state.iteration; it < state.limit; ++it) {
        // The arrays hold `limit` digits; a step may add one.
        if (number.Size() + 1 > state.limit)
            break;
        number.Step();
        const Digits d = number.Get();
        const long long count = number.Size();
        if (count == 1 || IsPalindrome(d)) {
            Append(CountFile(state.folder, count),
                   ("Iteration: " + QString::number(it + 1) + " (" + QString::number(state.limit) + ") -> (" +
                    QString::number(count) + " digits) " + DigitsText(d) + "\r\n")
                       .toUtf8());
            return d;
        }
        // Starting from 100 digits, the counter runs 1, 2, ... 99 and returns to 0 at 200 digits,
        // where the next checkpoint is due.
        if (count > lastCount) {
            lastCount = count;
            counter = (counter + 1) % CheckpointInterval(count);
        }
        // The rate covers only the steps of this run, not those already in the state; a zero
        // elapsed time shows 0.0 instead of dividing by it.
        if (packed && (it - state.iteration + 1) % 1000 == 0) {
            const double elapsed = (Now(clock) - start) / 1000.0;
            ImageLoading::SetProgressTitle(QString::asprintf("Lychrel-It: %lld - I/sec: %6.2f", it - state.iteration + 1,
                                                             elapsed > 0 ? double(it - state.iteration + 1) / elapsed : 0.0));
        }
        if (counter == 0 || it + 1 == state.limit) {
            const QString file = CountFile(state.folder, count);
            // The counter stays 0 until the number grows again, so several steps can arrive here
            // with the same digit count. The test keeps the first file and avoids rewriting it.
            if (!QFileInfo::exists(file)) {
                const double t1 = Now(clock);
                // Adds to the seconds taken from the state, so a resumed run continues the total:
                // 1500 ms more raises it by 1.5.
                seconds += (t1 - t0) / 1000.0;
                SState out{state.folder, it + 1, state.limit, seconds, 0, d};
                QFile f(file);
                if (f.open(QIODevice::WriteOnly))
                    f.write(FormatState(out));
                ImageLoading::SetProgressTitle(QString::asprintf("Lychrel-Iteration %lld - %f sec", it + 1, seconds));
                const double t2 = Now(clock);
                std::cout << "Filesave: " << (t2 - t1) / 1000.0 << " sec" << std::endl;
                t0 = t2; // saving is not calculation time
            }
        }
    }
    return number.Get();
}

bool ParseStart(const QByteArray& text, SStart* start, QString* error)
{
    const QList<QByteArray> lines = Lines(text);
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (lines.size() < 5)
        return fail("missing lines");
    SStart s;
    long long threshold = 0, final = 0;
    if (!ToDigits(lines[0], &s.first) || !ToInteger(lines[1], &s.capacity) || !ToInteger(lines[2], &threshold) ||
        !ToInteger(lines[3], &final))
        return fail("a number line is not a number");
    // A candidate of n digits gets at most 17n steps in Search, each adding at most one digit, so
    // it ends within 18n. A capacity of 1800 therefore allows a final count up to 100. The first
    // number must be shorter than the final count, or the sweep would have nothing to try.
    if (s.capacity <= 0 || s.capacity > kMaxCapacity || final < 1 || final > s.capacity / 18 ||
        threshold < 0 || threshold > INT32_MAX || static_cast<long long>(s.first.size()) >= final)
        return fail("capacity or digit counts out of range");
    s.threshold = int(threshold);
    s.finalDigits = int(final);
    s.output = QString::fromUtf8(lines[4].trimmed());
    *start = s;
    return true;
}

void Search(const SStart& start, const Clock& clock)
{
    Digits candidate = start.first;
    std::set<int> recorded;
    long long tried = 0;
    const double t0 = Now(clock);
    double lastCheckpoint = t0;
    // Adds one in place: trailing nines turn to zero and the next digit takes the carry. 19
    // becomes 20, while 99 runs off the end and gains a digit to become 100.
    const auto increment = [](Digits& d) {
        size_t i = 0;
        while (i < d.size() && d[i] == 9)
            d[i++] = 0;
        if (i == d.size())
            d.push_back(1);
        else
            ++d[i];
    };
    while (int(candidate.size()) < start.finalDigits) {
        // A number and its reversal lead to the same sum: only the one whose
        // leading digit is not above its last digit is tried.
        if (candidate.back() <= candidate.front()) {
            // Candidates that have not become a palindrome after 17 steps per digit are given up
            // without a record. 89 gets 34 steps and needs 24.
            const int limit = 17 * int(candidate.size());
            Digits d = candidate;
            for (int step = 1; step <= limit; ++step) {
                Digits r(d.size());
                int c = 0;
                for (size_t j = 0; j < d.size(); ++j) {
                    // The sum is at most 9 + 9 + 1 = 19, so the carry is 0 or 1 and a final carry
                    // is always the digit 1. For 89: 9 + 8 gives 7 carry 1, 8 + 9 + 1 gives 8
                    // carry 1, so 187.
                    const int s = d[j] + d[d.size() - 1 - j] + c;
                    r[j] = static_cast<unsigned char>(s % 10);
                    c = s / 10;
                }
                if (c)
                    r.push_back(1);
                d.swap(r);
                if (IsPalindrome(d)) {
                    // Each step count above the threshold is recorded once. As candidates rise,
                    // the line names the smallest one tried that needs that many steps.
                    if (step > start.threshold && recorded.insert(step).second)
                        Append(start.output, ("NUMBER: " + DigitsText(candidate) + " --- Iteration: " +
                                              QString::number(step) + " (" + QString::number(limit) + ") -> (" +
                                              QString::number(d.size()) + " digits) " + DigitsText(d) + "\r\n")
                                                 .toUtf8());
                    break;
                }
            }
        }
        // Counts the skipped candidates too, so the reported total is the number of values passed.
        ++tried;
        // The clock is read only once per 1048576 candidates to keep the loop cheap, and a line is
        // written only if more than ten seconds have passed since the last.
        if (tried % 1048576 == 0 && Now(clock) - lastCheckpoint > 10000.0) {
            lastCheckpoint = Now(clock);
            ImageLoading::SetProgressTitle(QString::asprintf("Lychrel-Count %lld", tried));
            Append(start.output, ("CHECKPOINT - " + QString::number(qint64((lastCheckpoint - t0) / 1000.0)) +
                                  " sec - NUMBER: " + DigitsText(candidate) + " (" +
                                  QString::number(17 * candidate.size()) + ") -> Calced:" + QString::number(tried) +
                                  "/0\r\n")
                                     .toUtf8());
        }
        increment(candidate);
    }
    Append(start.output, ("FINISHED  - " + QString::number((Now(clock) - t0) / 1000.0) +
                          " sec -> Calced:" + QString::number(tried) + "/0\r\n")
                             .toUtf8());
}

void SetStateFileChooser(std::function<QString()> chooser) { Chooser() = std::move(chooser); }

// Returns an empty string when no chooser is registered, as calling an empty std::function would
// throw.
QString ChooseStateFile() { return Chooser() ? Chooser()() : QString(); }

} // namespace Lychrel
