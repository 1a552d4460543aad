#include "model/Features.h"

#include <algorithm>

namespace vl614 {

const std::vector<FieldId>& FeatureControls() {
  static const std::vector<FieldId> order = {
      FieldId::TimeOutTimer, FieldId::TotPreAlert,  FieldId::SquelchLevel, FieldId::Beep,
      FieldId::Vox,          FieldId::VoxGainLevel, FieldId::VoxDelayTime, FieldId::BatterySaver,
      FieldId::VoiceAnnunciation, FieldId::IdCode,  FieldId::StunCode,     FieldId::PttId,
      FieldId::RemoveStunCode};
  return order;
}

FeatureValues ReadFeatures(const RadioImage& image, bool chinese) {
  FeatureValues v;
  for (const FieldDef& f : Fields())
    if (f.group == FieldGroup::Features) v[f.id] = ReadField(image, f.id, chinese);
  return v;
}

void WriteFeatures(RadioImage& image, const FeatureValues& v) {
  for (FieldId id : FeatureControls()) WriteField(image, id, v[id]);
}

std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, bool chinese) {
  std::vector<const FieldDef*> printed;
  for (const FieldDef& f : Fields())
    if (f.print.form != PrintForm::None) printed.push_back(&f);
  std::sort(printed.begin(), printed.end(),
            [](const FieldDef* a, const FieldDef* b) { return a->print.line < b->print.line; });
  std::vector<PrintedFeature> out;
  for (const FieldDef* f : printed)
    out.push_back({chinese ? f->print.labelZh : f->print.label, PrintedValue(image, f->id, chinese)});
  return out;
}

}  // namespace vl614
