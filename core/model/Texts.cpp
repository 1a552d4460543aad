#include "model/Texts.h"

#include "messages/Messages.h"

namespace vl614 {

namespace {
struct Entry {
  int id;
  MessageId message;
};
constexpr Entry kTable[] = {
    {kMsgOutOfRange, MessageId::OutOfRange}, {kStrNotEnoughBytes, MessageId::NotEnoughBytes},
    {kStrCommError, MessageId::CommError},   {kStrPortOpen, MessageId::PortOpen},
    {kStrInterrupt, MessageId::Interrupt},   {kMsgOffStep, MessageId::OffStep},
    {kStrCaution, MessageId::Caution},
};
}  // namespace

const char* StringText(int id, Language language) {
  // The catalogue's texts are string literals: data() ends in a NUL.
  for (const auto& e : kTable)
    if (e.id == id) return Text(e.message, language).data();
  return "";
}

}  // namespace vl614
