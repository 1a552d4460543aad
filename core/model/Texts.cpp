#include "model/Texts.h"

namespace vl614 {

namespace {
struct Entry {
  int id;
  const char* english;
  const char* chinese;
};
constexpr Entry kTable[] = {
    {kMsgOutOfRange, "Out of range,please input again.", "超出范围,请重新输入。"},
    {kStrNotEnoughBytes, "Not received enough byte", "未接收到足够的字节"},
    {kStrCommError, "Communication Error,Please check all the connections and the radio power",
     "通信错误,请检查所有连接和电台电源"},
    {kStrPortOpen, "Could not Open the Port,Please check whether the Port are occupied or the device are ok",
     "无法打开串口,请检查串口是否被占用或设备是否正常"},
    {kStrInterrupt, "Program Interrupt, Please reset the radio and try again", "编程中断,请重置电台后重试"},
    {kMsgOffStep, "Error data Value, please input according the step value(6.25K/5k).",
     "数据错误,请按步进值(6.25K/5K)输入。"},
    {kStrCaution, "Caution", "注意"},
};
}  // namespace

const char* StringText(int id, bool chinese) {
  for (const auto& e : kTable)
    if (e.id == id) return chinese ? e.chinese : e.english;
  return "";
}

}  // namespace vl614
