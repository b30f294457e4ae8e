/*
 * Builds a standard message's text and shows it. StandardText walks the template one character at
 * a time, putting an argument in place of each "%1" or "%2" and copying everything else.
 * Ui::Standard shows the result through Message with an OK button, using the error icon for
 * OutOfMemory and the warning icon for every other message.
 */
#include "platform/ui.h"

namespace quillon::platform {
namespace {

const char* Template(StandardMessage message) {
  switch (message) {
    case StandardMessage::EnterNumber: return "Please enter a number.";
    case StandardMessage::EnterInteger: return "Please enter an integer.";
    case StandardMessage::OutOfMemory: return "Out of memory.";
    case StandardMessage::SaveChanges: return "Save changes to %1?";
    case StandardMessage::NumberBetween: return "Please enter a number between %1 and %2.";
    case StandardMessage::IntegerBetween: return "Please enter an integer between %1 and %2.";
    case StandardMessage::NoMoreCharacters: return "Please enter no more than %1 characters.";
  }
  // A value outside the switch gives an empty template, so the text is empty.
  return "";
}

}  // namespace

std::string StandardText(StandardMessage message, std::string_view arg1, std::string_view arg2) {
  std::string text;
  for (const char* p = Template(message); *p != '\0'; ++p) {
    // A '%' followed by any other character is copied as it is. For example, "Save changes to %1?"
    // with arg1 "a.wav" gives "Save changes to a.wav?".
    if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
      text += p[1] == '1' ? arg1 : arg2;
      ++p;
    } else {
      text += *p;
    }
  }
  return text;
}

void Ui::Standard(StandardMessage message, std::string_view arg1, std::string_view arg2) {
  const Icon icon = message == StandardMessage::OutOfMemory ? Icon::Error : Icon::Warning;
  Message(StandardText(message, arg1, arg2), Buttons::Ok, icon);
}

}  // namespace quillon::platform
