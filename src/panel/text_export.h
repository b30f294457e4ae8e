#pragma once
// What the program's text exports share: the rule that names the file a
// chosen path becomes, the message a failed export shows, and a "%f" writer
// that reads exactly as C's printf in the "C" locale but costs a fraction of
// it, for exports of millions of numbers.
#include <cstddef>
#include <string>

namespace quillon::panel {

inline constexpr char kExportCreateFailedMessage[] = "fail to create the file";

// The name an export is written to: chosen with ".txt" appended when its
// file name (the part after the last '/') contains no '.'.
std::string ExportFileName(std::string chosen);

// Room PutFixed may need: a sign, the 39 integer digits of the largest
// float, the point and six decimals.
inline constexpr std::size_t kFixedMaxChars = 48;

// Writes "%f" of value (promoted to double, six decimals; "-0.000000" for a
// negative zero, "inf" and "nan" as printf spells them) at p and returns the
// end of what it wrote. end − p must be at least kFixedMaxChars.
char* PutFixed(char* p, char* end, float value);

}  // namespace quillon::panel
