#!/usr/bin/env python3
"""Refreshes English.ts and Chinese.ts from the sources and fills them.

Run from the repository root:  python3 app/resources/translations/fill_translations.py
English.ts gets every source text as its own translation; Chinese.ts gets
the text of ZH below. A source text without a Chinese entry is reported and
left unfinished (lrelease then falls back to the English text).
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
APP = os.path.dirname(os.path.dirname(HERE))
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")

# Texts Qt itself shows on standard buttons (QMessageBox, button boxes).
QT_CONTEXTS = {"QPlatformTheme": ["OK", "&OK", "Cancel", "&Cancel", "Yes", "&Yes", "No", "&No", "Close",
                                  "&Close", "Save", "&Save", "Apply", "Help"]}

ZH = {
    # menus
    "&File": "文件(&F)", "&Edit": "编辑(&E)", "&Program": "编程(&P)", "&View": "查看(&V)",
    "&Setup": "设置(&S)", "&Help": "帮助(&H)",
    "&New": "新建(&N)", "&Open...": "打开(&O)...", "&Close": "关闭(&C)", "&Save": "保存(&S)",
    "Save &As...": "另存为(&A)...", "&Print...": "打印(&P)...", "Print Pre&view": "打印预览(&V)",
    "P&rint Setup...": "打印设置(&R)...", "E&xit": "退出(&X)",
    "&Product Information": "类型设置(&P)", "&Channel Information": "信道信息(&C)",
    "&Optional Features": "可选功能(&O)", "&Scan Info": "扫描信息(&S)",
    "&Read": "读频(&R)", "&Write": "写频(&W)",
    "&Toolbar": "工具栏(&T)", "&Status Bar": "状态栏(&S)", "&Control Bar": "导航栏(&C)",
    "&Com Setup": "串口设置(&C)", "&Language": "语言(&L)", "&About Program...": "关于本程序(&A)...",
    "&Help Topics": "帮助主题(&H)", "Next Pane": "下一窗格", "Previous Pane": "上一窗格",
    # tooltips
    "New": "新建", "Open": "打开", "Close": "关闭", "Save": "保存", "Save As": "另存为", "Print": "打印",
    "Print Preview": "打印预览", "Print Setup": "打印设置", "Exit": "退出",
    "Product Information": "类型设置", "Channel Information": "信道信息", "Optional Features": "可选功能",
    "Scan Info": "扫描信息", "Read": "读频", "Write": "写频", "Password": "密码",
    "Toggle ToolBar": "显示/隐藏工具栏", "Toggle StatusBar": "显示/隐藏状态栏", "Control Bar": "导航栏",
    "Com Setup": "串口设置", "Language": "语言", "About": "关于", "Help": "帮助", "Standard": "标准",
    # command prompts
    "Create a new document": "建立新文档",
    "Open an existing document": "打开已有的文档",
    "Close the active document": "关闭当前文档",
    "Save the active document": "保存当前文档",
    "Save the active document with a new name": "以新的文件名保存当前文档",
    "Print the active document": "打印当前文档",
    "Display full pages": "显示整页",
    "Change the printer and printing options": "更改打印机及打印选项",
    "Quit the application; prompts to save documents": "退出程序；提示保存文档",
    "Choose the radio type and frequency band": "选择对讲机类型和频段",
    "Show the channel table of the active document": "显示当前文档的信道表",
    "Edit the optional features of the radio": "编辑对讲机的可选功能",
    "Edit the scan settings of the radio": "编辑对讲机的扫描设置",
    "Read the data from the radio": "从对讲机读取数据",
    "Write the data into the radio": "将数据写入对讲机",
    "Query or change the password of the radio": "查询或修改对讲机密码",
    # Window menu, Help Topics, document window titles
    "&Window": "窗口(&W)", "&Cascade": "层叠(&C)", "&Tile": "平铺(&T)",
    "Ne&xt Window": "下一个窗口(&X)", "Pre&vious Window": "上一个窗口(&V)",
    "Cascade Windows": "层叠窗口", "Tile Windows": "平铺窗口",
    "Next Window": "下一个窗口", "Previous Window": "上一个窗口", "Help Topics": "帮助主题",
    "Arrange windows so they overlap": "层叠排列窗口",
    "Arrange windows as non-overlapping tiles": "平铺排列窗口，互不重叠",
    "Switch to the next document window": "切换到下一个文档窗口",
    "Switch to the previous document window": "切换到上一个文档窗口",
    "Activate this window": "激活此窗口",
    "Display help for the current task or command": "显示当前操作或命令的帮助",
    "Untitled": "未命名",
    "Show or hide the toolbar": "显示或隐藏工具栏",
    "Show or hide the status bar": "显示或隐藏状态栏",
    "Show or hide the navigation bar": "显示或隐藏导航栏",
    "Choose the serial port of the radio": "选择连接对讲机的串口",
    "Change the display language; the program starts again": "更改显示语言；程序将重新启动",
    "Display program information, version number and copyright": "显示程序信息、版本号和版权",
    "List Help topics": "列出帮助主题",
    "Switch to the next window pane": "切换到下一个窗格",
    "Switch back to the previous window pane": "切换回上一个窗格",
    # status bar
    "Ready": "就绪", "CAP": "大写", "NUM": "数字", "SCRL": "滚动",
    # string table and framework messages
    "Program": "编程软件",
    "All data will be Cleared!": "所有数据将被清除!",
    "Out of range,please input again.": "超出范围,请重新输入。",
    "Error data Value, please input according the step value(6.25K/5k).": "数据错误,请按步进值(6.25K/5K)输入。",
    "Caution": "注意",
    "Ctrl+N": "Ctrl+N", "Ctrl+O": "Ctrl+O", "Ctrl+S": "Ctrl+S", "Ctrl+P": "Ctrl+P", "Ctrl+R": "Ctrl+R",
    "Ctrl+W": "Ctrl+W",
    "Failed to open document.": "打开文档失败。",
    "Failed to save document.": "保存文档失败。",
    "Save changes to %1?": "是否保存对 %1 的修改？",
    # dialogs
    "Login": "登录", "OK": "确定", "Cancel": "取消",
    "English": "英文", "Chinese": "中文", "&Contents": "目录(&C)", "&Back": "后退(&B)",
    "Type Setting": "类型设置", "Type": "类型", "Field": "频段",
    # Qt standard buttons
    "&OK": "确定(&O)", "&Cancel": "取消(&C)", "Yes": "是", "&Yes": "是(&Y)", "No": "否", "&No": "否(&N)",
    "&Close": "关闭(&C)", "&Save": "保存(&S)", "Apply": "应用",
    # printing
    "Save as PDF": "另存为 PDF", "PDF files (*.pdf)": "PDF 文件 (*.pdf)", "Cannot save %1:\n%2": "无法保存 %1:\n%2",
    "Save the pages as a PDF file (Ctrl+S)": "将各页保存为 PDF 文件 (Ctrl+S)",
    "The printer could not be started. Choose another printer or print to a file.":
        "无法启动打印机。请选择其他打印机或打印到文件。",
    "There is no printer to print to. Install a printer, or print to a PDF file from the File menu.":
        "没有可用的打印机。请安装打印机，或从文件菜单打印到 PDF 文件。",
    "There is no printer named \"%1\".": "找不到名为“%1”的打印机。",
    "Name the document to print: VARNO /p FILE.dat": "请指定要打印的文档: VARNO /p FILE.dat",
    # connection check
    "&Connection Check...": "连接检查(&C)...", "Connection Check": "连接检查",
    "Check the programming cable: serial devices, permissions, busy ports": "检查写频线：串口设备、权限、被占用的端口",
    "Check &Again": "重新检查(&A)", "&Wake Radio": "唤醒电台(&W)", "Co&py": "复制(&P)",
    "Send only the wake-up to the radio on the current port and see whether it answers":
        "只向当前端口上的电台发送唤醒信号，看它是否响应",
    # radio transfer, port setting, password
    "Read Data": "读数据", "Write Data": "写数据", "Error": "错误",
    "Another transfer is using the radio port. Wait for it to end.": "另一个传输正在使用电台串口，请等待它结束。",
    "A radio transfer is running: wait for it or cancel it first.": "正在与电台传输数据：请等待它结束或先取消。",
    "Port Setting": "串口设置", "Port": "串口", "Connection Check...": "连接检查...",
    "%1: the device does not answer": "%1：设备没有响应",
    "User Password": "用户密码", "Change": "修改", "Query": "查询",
    # safe writes and several radios
    "Write to &Several Radios...": "写入多台电台(&S)...", "Write to Several Radios": "写入多台电台",
    "Write the document into several radios at once, each on its own port": "同时把文档写入多台电台，每台各用一个串口",
    "&Back Up Radio Before Writing": "写入前备份电台(&B)", "Back Up Before Writing": "写入前备份",
    "Read and keep the radio's memory before every write": "每次写入前读取并保存电台的数据",
    "&Verify After Writing": "写入后校验(&V)", "Verify After Writing": "写入后校验",
    "Read the radio back after every write and compare it with the document": "每次写入后回读电台并与文档比较",
    "Open Bac&kups Folder": "打开备份文件夹(&K)", "Open Backups Folder": "打开备份文件夹",
    "Show the folder of the radio backups": "显示电台备份所在的文件夹",
    "No file manager could show the folder. The radio backups are kept in:\n%1":
        "没有可以显示该文件夹的文件管理器。电台备份保存在：\n%1",
    "The backups folder cannot be created:\n%1": "无法创建备份文件夹：\n%1",
    "The radio now holds the document. What it held before is kept in\n%1": "电台已写入文档。电台原有的数据保存在\n%1",
    "The read-back matches the document.": "回读与文档一致。",
    "What the radio held before the write is kept in\n%1": "写入前电台中的数据保存在\n%1",
    "Backing up the radio's memory...": "正在备份电台数据...", "Reading back what was written...": "正在回读写入的数据...",
    "Reading...": "正在读取...", "Writing...": "正在写入...",
    "Ports": "串口", "ID Code": "ID码", "The document's ID Code for every radio": "每台电台都用文档的ID码",
    "Consecutive codes, the first radio:": "连续编号，第一台电台：", "One code per line from a file:": "从文件读取，每行一个：",
    "Browse...": "浏览...", "ID Codes": "ID码", "Progress": "进度", "Result": "结果", "Waiting": "等待中",
    "The first ID Code must be a number; the last one may have at most 6 digits.": "第一个ID码必须是数字；最后一个最多6位。",
    "Cannot read the ID Codes file %1.": "无法读取ID码文件 %1。",
    "The ID Code \"%1\" is longer than 6 characters.": "ID码“%1”超过6个字符。",
    "The file has %1 ID Codes for %2 radios.": "文件中只有 %1 个ID码，电台有 %2 台。",
    "Choose the ports of the radios first.": "请先选择电台的串口。", "Writing %1 radios...": "正在写入 %1 台电台...",
    "Backing up": "正在备份", "Reading back": "正在回读", "Writing": "正在写入", "Done": "完成",
    "%1 of %2 radios took the whole image.": "%2 台电台中有 %1 台完整写入。", "Cancelling...": "正在取消...",
    "Write": "写入",
    # optional features (the labels as the field table gives them)
    "Time-Out Timer": "超时定时器", "TOT Pre-Alert": "超时预警", "Squelch Level": "静噪电平",
    "Voice Annunciation": "语音报号", "Vox": "声控", "Vox Gain Level": "声控增益电平",
    "Vox Delay Time": "声控延时时间", "PTT ID": "PTT ID", "Stun Code": "遥毙码",
    "Beep": "提示音", "Battery Saver": "电池省电", "Remove Stun Code": "解除遥毙",
    "%1 holds a character that cannot be stored (%2). Please delete it.": "%1中有无法存储的字符（%2），请删除它。",
    # scan information
    "Scan Infomation": "扫描信息", "Scan Information": "扫描信息", "Priority": "优先", "Priority Channel": "优先信道",
    "Look Back Time A": "回看时间A", "Look Back Time B": "回看时间B", "Revert Channel": "回归信道",
    "Dropout Delay Time": "掉线延迟时间", "Tx Dwell Time": "发射驻留时间",
    # channel lists, comparing, undo
    "&Undo": "撤销(&U)", "&Redo": "重做(&R)", "Undo": "撤销", "Redo": "重做", "Ctrl+Z": "Ctrl+Z", "Ctrl+Y": "Ctrl+Y",
    "Undo the last change of the active document": "撤销当前文档的上一次改动",
    "Redo the change undone last": "重做上一次撤销的改动",
    "&Import Channels...": "导入信道(&I)...", "&Export Channels...": "导出信道(&E)...",
    "Co&mpare With File...": "与文件比较(&M)...",
    "Import Channels": "导入信道", "Export Channels": "导出信道", "Compare With File": "与文件比较",
    "Read a channel list (this program's or the multi-radio CSV layout) into the channel table":
        "把信道列表（本程序的或多机型 CSV 格式）读入信道表",
    "Write the channel table as a CSV channel list": "把信道表写成 CSV 信道列表",
    "List every difference between the active document and a file": "列出当前文档与一个文件之间的每一处不同",
    "Edit Cell": "编辑单元格", "Change Password": "修改密码", "Query Password": "查询密码",
    "a channel list of the multi-radio layout: its rows fill channels 1 to 16":
        "多机型格式的信道列表：各行依次填入信道 1 至 16",
    "a channel table of this program": "本程序的信道表",
    "%1 is %2. The channel table becomes:": "%1 是%2。信道表将变为：",
    "No channel changes.": "信道没有改动。",
    "Cells that change: %1 (highlighted).": "改动的单元格：%1 个（突出显示）。",
    "Line %1: %2": "第 %1 行：%2",
    "Rows this radio cannot hold: %1": "本机无法保存的行：%1 行",
    "&Leave out the refused rows and import the rest": "略过被拒绝的行，导入其余各行(&L)",
    "&Import": "导入(&I)",
    "The open document %1 and the file %2 are equal.": "打开的文档 %1 与文件 %2 相同。",
    "Differences between the open document %1 and the file %2: %3": "打开的文档 %1 与文件 %2 的不同之处：%3 处",
    "Open document: %1": "打开的文档：%1", "File: %1": "文件：%1", "Setting": "设置项",
    "(empty)": "（空）",
    "Channel lists (*.csv);;All files (*)": "信道列表 (*.csv);;所有文件 (*)",
    "Channel table of this program (*.csv)": "本程序的信道表 (*.csv)",
    "Multi-radio channel list (*.csv)": "多机型信道列表 (*.csv)",
    "Failed to read the channel list.": "无法读取信道列表。",
    "The file is larger than 16 MiB.": "文件大于 16 MiB。",
    "This file is no channel list this program can read.": "此文件不是本程序能读取的信道列表。",
    "Failed to export the channels.": "无法导出信道。",
    "This document": "本文档",
    # the document a command works on, files changed by others, stopped writes
    "Document: %1": "文档：%1", "Port: %1": "串口：%1",
    "%1 has no channel in use: writing it clears every channel of the radio.\nWrite it anyway?":
        "%1 中没有使用中的信道：写入它会清除电台中的所有信道。\n仍然写入吗？",
    "Close the open dialog before the transfer starts.": "请先关闭打开的对话框，再开始传输。",
    "%1 has been changed by another program since it was opened or saved here.\nOverwrite it with this document?":
        "%1 在本程序打开或保存之后已被其他程序修改。\n要用本文档覆盖它吗？",
    "&Overwrite": "覆盖(&O)",
    "%1 already exists.\nDo you want to replace it?": "%1 已存在。\n要替换它吗？",
    "&Replace": "替换(&R)",
    "a channel list of the multi-radio layout: each row goes to the channel its Location names":
        "多电台格式的信道列表：每一行写入其 Location 列指定的信道",
    "The multi-radio layout has no Busy Lock. These channels keep the Busy Lock of the channel table: %1":
        "多电台格式没有繁忙锁定列。以下信道保留信道表中的繁忙锁定：%1",
    "The settings could not be stored.": "无法保存设置。",
    # backups, the band check and the Verify box of a write
    "&Verify after writing": "写入后校验(&V)", "Verify after writing": "写入后校验",
    "Read the radio back after this write and compare it with the document": "本次写频后回读电台并与文档比较",
    "The document is for %1, but the radio on %2 is for %3.\nA document of another band can leave the radio "
    "unable to transmit or receive.\n\nWrite it anyway?":
        "文档的频段为 %1，但 %2 上的电台频段为 %3。\n写入其他频段的文档可能导致电台无法收发。\n\n仍然写入吗？",
    "&Backups...": "备份列表(&B)...", "Backups": "备份列表",
    "List the radio backups kept before writes: open, compare or write one back": "列出写频前保存的电台备份：打开、比较或写回其中一份",
    "Radio backups, newest first": "电台备份，从新到旧", "Date and Time": "日期和时间", "Band": "频段",
    "Channels in Use": "已用信道数", "Problem": "问题", "&Open": "打开(&O)", "Co&mpare": "比较(&M)",
    "&Write to Radio...": "写入电台(&W)...", "Show &Folder": "显示文件夹(&F)",
    "Open the backup as a new, untitled document": "把备份作为新的未命名文档打开",
    "List every difference between the active document and the backup": "列出当前文档与备份之间的每一处不同",
    "Open the backup as a new document and write it into the radio": "把备份作为新文档打开并写入电台",
    "Show the folder the backups are kept in": "显示保存备份的文件夹",
    "Backups folder: %1": "备份文件夹：%1", "Backups: %1, newest first.": "备份：%1 份，从新到旧。",
    "No backups yet: one is kept before every write while Setup > Back Up Radio Before Writing is on.":
        "还没有备份：开启“设置 > 写入前备份电台”时，每次写频前都会保存一份。",
    "Copy of %1": "%1 的副本",
    # channel sets and the channel card
    "New from Channel Se&t...": "从信道组新建(&T)...",
    "Create a new document from a ready-made channel set": "以现成的信道组新建文档",
    "New from Channel Set": "从信道组新建",
    "Print C&hannel Card...": "打印信道卡(&H)...",
    "Print one page that says what each knob position is": "打印一页卡片，说明每个旋钮位置的信道",
    "Print Channel Card": "打印信道卡",
    "Channel Car&d Preview": "信道卡预览(&D)",
    "Display the channel card as it will be printed": "按打印效果显示信道卡",
    "Channel Card Preview": "信道卡预览",
    "&Channel sets (a new document is made from the one selected):": "信道组(&C)（以所选信道组新建文档）：",
    "Channel sets": "信道组",
    "Name": "名称", "Band": "频段", "Description": "说明", "From": "来源",
    "Cannot be used: %1": "无法使用：%1",
    "your folder": "自己的文件夹", "built-in": "内置",
    "Your own sets (a CSV channel table of this program with a \"# Band: LOW-HIGH\" line on top) go in %1":
        "自己的信道组（本程序的 CSV 信道表，开头一行为 \"# Band: 起始-结束\"）放在 %1",
    "New document from the selected set": "以所选信道组新建文档",
    # channel labels
    "Channel &Labels...": "信道标签(&L)...", "Channel Labels": "信道标签",
    "Name the 16 channels of the active document": "为当前文档的 16 个信道命名",
    "CH %1": "信道 %1", "CH %1 label": "信道 %1 标签", "CH %1: %2": "信道 %1：%2",
    "A name for each knob position, up to 32 characters. The radio does not store them; they are kept in a file "
    "beside the document.": "为每个旋钮位置起一个名称，最多 32 个字符。电台不存储这些名称，它们保存在文档旁边的文件中。",
    # channel grid: clipboard, rows, move and fill
    "Cu&t": "剪切(&T)", "Cop&y": "复制(&Y)", "P&aste": "粘贴(&A)", "&Delete Channels": "删除信道(&D)",
    "&Move Channel Up": "信道上移(&M)", "Move Channel Do&wn": "信道下移(&W)", "&Fill": "填充(&F)",
    "Cut": "剪切", "Copy": "复制", "Paste": "粘贴", "Delete Channels": "删除信道",
    "Move Channel Up": "信道上移", "Move Channel Down": "信道下移", "Fill": "填充",
    "Ctrl+X": "Ctrl+X", "Ctrl+C": "Ctrl+C", "Ctrl+V": "Ctrl+V", "Del": "Del", "Alt+Up": "Alt+Up",
    "Alt+Down": "Alt+Down", "Ctrl+Return; Ctrl+Enter": "Ctrl+Return; Ctrl+Enter",
    "Copy the selected cells and clear their channels": "复制选中的单元格并清除其所在信道",
    "Copy the selected cells as text for a spreadsheet": "把选中的单元格复制为可粘贴到电子表格的文本",
    "Paste text from a spreadsheet or this program into the selected cells": "把电子表格或本程序中的文本粘贴到选中的单元格",
    "Clear the selected channels": "清除选中的信道",
    "Swap the current channel with the one above it": "把当前信道与上方的信道交换",
    "Swap the current channel with the one below it": "把当前信道与下方的信道交换",
    "Put the value being typed into every selected cell": "把正在输入的值填入每个选中的单元格",
    "%1: clear the %2 channels %3?": "%1：清除这 %2 个信道 %3 吗？",
    # looks and access: screen reader names of the channel grid and its editors
    "%1 %2, %3": "%1 %2，%3", "%1, %2": "%1，%2", "empty": "空",
    "Channel table": "信道表",
    "Arrow keys move between the cells; typing or F2 edits the current cell.":
        "方向键在单元格之间移动；直接输入或按 F2 编辑当前单元格。",
    "Type the frequency in MHz; Enter stores it.": "输入以 MHz 为单位的频率；按 Enter 保存。",
    "Choose a value; Enter stores it.": "选择一个值；按 Enter 保存。",
    "Navigation": "导航", "Enter or Space opens the chosen editor.": "按 Enter 或空格键打开所选的编辑窗口。",
    "Connection check report": "连接检查报告", "Radios": "电台", "Help topic": "帮助主题",
    "Pages": "页面", "Page number": "页码",
    # desktop keys, help and focus
    "Ctrl+Y; Ctrl+Shift+Z": "Ctrl+Y; Ctrl+Shift+Z",
    "Read from %1: %2 channels, %3": "已从 %1 读频：%2 个信道，%3",
    "Written to %1: %2 channels, %3": "已写入 %1：%2 个信道，%3",
    "Read from %1: 1 channel, %2": "已从 %1 读频：1 个信道，%2",
    "Written to %1: 1 channel, %2": "已写入 %1：1 个信道，%2",
    "%1: %2": "%1：%2",
    # any serial device: Port Setting's other device, Write to Several Radios' devices
    "&Other device:": "其他设备(&O):", "Other device": "其他设备", "Serial devices present": "现有的串口设备",
    "(no serial device found)": "（没有找到串口设备）", "&Path:": "路径(&P):", "Device path": "设备路径",
    "Serial devices by name": "按名称列出的串口设备", "the port of Port Setting": "串口设置中选定的端口",
    "%1 and %2 are the same device: choose it once.": "%1 和 %2 是同一个设备：只能选一次。",
}


def add_qt_contexts(root):
    for name, texts in QT_CONTEXTS.items():
        ctx = next((c for c in root.findall("context") if c.findtext("name") == name), None)
        if ctx is None:
            ctx = ET.SubElement(root, "context")
            ET.SubElement(ctx, "name").text = name
        have = {m.findtext("source") for m in ctx.findall("message")}
        for t in texts:
            if t not in have:
                m = ET.SubElement(ctx, "message")
                ET.SubElement(m, "source").text = t
                ET.SubElement(m, "translation")


def fill(path, chinese):
    tree = ET.parse(path)
    root = tree.getroot()
    add_qt_contexts(root)
    missing = []
    for ctx in root.findall("context"):
        for m in ctx.findall("message"):
            src = m.findtext("source")
            tr = m.find("translation")
            if tr is None:
                tr = ET.SubElement(m, "translation")
            text = ZH.get(src) if chinese else src
            if text is None:
                missing.append(src)
                tr.set("type", "unfinished")
                continue
            tr.text = text
            tr.attrib.pop("type", None)
    ET.indent(tree)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return missing


def source_folders():
    # Every folder of the application's sources (all but the resources).
    return sorted(d for d in os.listdir(APP)
                  if os.path.isdir(os.path.join(APP, d)) and d != "resources" and not d.startswith("."))


def main():
    for lang, target in (("English", "en"), ("Chinese", "zh_CN")):
        ts = os.path.join(HERE, lang + ".ts")
        subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        "-target-language", target, *source_folders(), "-ts", ts],
                       cwd=APP, check=True, stderr=subprocess.DEVNULL)
        missing = fill(ts, lang == "Chinese")
        for src in missing:
            print(f"{lang}.ts: no translation for {src!r}", file=sys.stderr)


if __name__ == "__main__":
    main()
