// The device program's source: the kernel text of ":/kernels/MP_calc.cl" with a
// block of "#define" lines in front that switch features on and kernels off.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace OpenCLSource {

// The 38 names, in the order they are put in front of the text: the two feature
// switches, then "CL_DISABLE_Pixel" with each kernel the program leaves out.
QStringList DefineNames();
// Puts "#define <name> \r\n" in front of `text` for each name in turn, each in
// front of the text built so far (so the last name ends up on the first line).
QString Prepare(const QString& text, const QStringList& names);
// The kernel text from the resources; empty when it cannot be read.
QString ReadResource();
// The prepared source as handed to clCreateProgramWithSource (UTF-8).
QByteArray ProgramText();

} // namespace OpenCLSource
