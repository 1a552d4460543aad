<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
  </context>
  <context>
    <name>CBackupsDlg</name>
    <message>
      <source>Backups</source>
      <translation>备份列表</translation>
    </message>
    <message>
      <source>Radio backups, newest first</source>
      <translation>电台备份，从新到旧</translation>
    </message>
    <message>
      <source>Date and Time</source>
      <translation>日期和时间</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>串口</translation>
    </message>
    <message>
      <source>Band</source>
      <translation>频段</translation>
    </message>
    <message>
      <source>Channels in Use</source>
      <translation>已用信道数</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID码</translation>
    </message>
    <message>
      <source>Problem</source>
      <translation>问题</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>打开(&amp;O)</translation>
    </message>
    <message>
      <source>Open the backup as a new, untitled document</source>
      <translation>把备份作为新的未命名文档打开</translation>
    </message>
    <message>
      <source>Co&amp;mpare</source>
      <translation>比较(&amp;M)</translation>
    </message>
    <message>
      <source>List every difference between the active document and the backup</source>
      <translation>列出当前文档与备份之间的每一处不同</translation>
    </message>
    <message>
      <source>&amp;Write to Radio...</source>
      <translation>写入电台(&amp;W)...</translation>
    </message>
    <message>
      <source>Open the backup as a new document and write it into the radio</source>
      <translation>把备份作为新文档打开并写入电台</translation>
    </message>
    <message>
      <source>Show &amp;Folder</source>
      <translation>显示文件夹(&amp;F)</translation>
    </message>
    <message>
      <source>Show the folder the backups are kept in</source>
      <translation>显示保存备份的文件夹</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>Backups folder: %1</source>
      <translation>备份文件夹：%1</translation>
    </message>
    <message>
      <source>No backups yet: one is kept before every write while Setup &gt; Back Up Radio Before Writing is on.</source>
      <translation>还没有备份：开启“设置 &gt; 写入前备份电台”时，每次写频前都会保存一份。</translation>
    </message>
    <message>
      <source>Backups: %1, newest first.</source>
      <translation>备份：%1 份，从新到旧。</translation>
    </message>
  </context>
  <context>
    <name>CChannelLabelsDlg</name>
    <message>
      <source>Channel Labels</source>
      <translation>信道标签</translation>
    </message>
    <message>
      <source>CH %1 label</source>
      <translation>信道 %1 标签</translation>
    </message>
    <message>
      <source>CH %1</source>
      <translation>信道 %1</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>A name for each knob position, up to 32 characters. The radio does not store them; they are kept in a file beside the document.</source>
      <translation>为每个旋钮位置起一个名称，最多 32 个字符。电台不存储这些名称，它们保存在文档旁边的文件中。</translation>
    </message>
    <message>
      <source>CH %1: %2</source>
      <translation>信道 %1：%2</translation>
    </message>
  </context>
  <context>
    <name>CChannelListDlg</name>
    <message>
      <source>Import Channels</source>
      <translation>导入信道</translation>
    </message>
    <message>
      <source>a channel list of the multi-radio layout: each row goes to the channel its Location names</source>
      <translation>多电台格式的信道列表：每一行写入其 Location 列指定的信道</translation>
    </message>
    <message>
      <source>The multi-radio layout has no Busy Lock. These channels keep the Busy Lock of the channel table: %1</source>
      <translation>多电台格式没有繁忙锁定列。以下信道保留信道表中的繁忙锁定：%1</translation>
    </message>
    <message>
      <source>a channel table of this program</source>
      <translation>本程序的信道表</translation>
    </message>
    <message>
      <source>%1 is %2. The channel table becomes:</source>
      <translation>%1 是%2。信道表将变为：</translation>
    </message>
    <message>
      <source>No channel changes.</source>
      <translation>信道没有改动。</translation>
    </message>
    <message>
      <source>Cells that change: %1 (highlighted).</source>
      <translation>改动的单元格：%1 个（突出显示）。</translation>
    </message>
    <message>
      <source>Line %1: %2</source>
      <translation>第 %1 行：%2</translation>
    </message>
    <message>
      <source>Rows this radio cannot hold: %1</source>
      <translation>本机无法保存的行：%1 行</translation>
    </message>
    <message>
      <source>&amp;Leave out the refused rows and import the rest</source>
      <translation>略过被拒绝的行，导入其余各行(&amp;L)</translation>
    </message>
    <message>
      <source>&amp;Import</source>
      <translation>导入(&amp;I)</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
  </context>
  <context>
    <name>CChannelSetDlg</name>
    <message>
      <source>New from Channel Set</source>
      <translation>从信道组新建</translation>
    </message>
    <message>
      <source>&amp;Channel sets (a new document is made from the one selected):</source>
      <translation>信道组(&amp;C)（以所选信道组新建文档）：</translation>
    </message>
    <message>
      <source>Channel sets</source>
      <translation>信道组</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>名称</translation>
    </message>
    <message>
      <source>Band</source>
      <translation>频段</translation>
    </message>
    <message>
      <source>From</source>
      <translation>来源</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>说明</translation>
    </message>
    <message>
      <source>Cannot be used: %1</source>
      <translation>无法使用：%1</translation>
    </message>
    <message>
      <source>your folder</source>
      <translation>自己的文件夹</translation>
    </message>
    <message>
      <source>built-in</source>
      <translation>内置</translation>
    </message>
    <message>
      <source>Your own sets (a CSV channel table of this program with a "# Band: LOW-HIGH" line on top) go in %1</source>
      <translation>自己的信道组（本程序的 CSV 信道表，开头一行为 "# Band: 起始-结束"）放在 %1</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>新建(&amp;N)</translation>
    </message>
    <message>
      <source>New document from the selected set</source>
      <translation>以所选信道组新建文档</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
  </context>
  <context>
    <name>CCompareDlg</name>
    <message>
      <source>Compare With File</source>
      <translation>与文件比较</translation>
    </message>
    <message>
      <source>Open document: %1</source>
      <translation>打开的文档：%1</translation>
    </message>
    <message>
      <source>File: %1</source>
      <translation>文件：%1</translation>
    </message>
    <message>
      <source>The open document %1 and the file %2 are equal.</source>
      <translation>打开的文档 %1 与文件 %2 相同。</translation>
    </message>
    <message>
      <source>Differences between the open document %1 and the file %2: %3</source>
      <translation>打开的文档 %1 与文件 %2 的不同之处：%3 处</translation>
    </message>
    <message>
      <source>Setting</source>
      <translation>设置项</translation>
    </message>
    <message>
      <source>(empty)</source>
      <translation>（空）</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
  </context>
  <context>
    <name>CConnectionCheckDlg</name>
    <message>
      <source>Connection Check</source>
      <translation>连接检查</translation>
    </message>
    <message>
      <source>Check &amp;Again</source>
      <translation>重新检查(&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Wake Radio</source>
      <translation>唤醒电台(&amp;W)</translation>
    </message>
    <message>
      <source>Send only the wake-up to the radio on the current port and see whether it answers</source>
      <translation>只向当前端口上的电台发送唤醒信号，看它是否响应</translation>
    </message>
    <message>
      <source>Co&amp;py</source>
      <translation>复制(&amp;P)</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>Connection check report</source>
      <translation>连接检查报告</translation>
    </message>
  </context>
  <context>
    <name>CDocumentManager</name>
    <message>
      <source>Open</source>
      <translation>打开</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>另存为</translation>
    </message>
    <message>
      <source>All data will be Cleared!</source>
      <translation>所有数据将被清除!</translation>
    </message>
    <message>
      <source>Failed to open document.</source>
      <translation>打开文档失败。</translation>
    </message>
    <message>
      <source>Failed to save document.</source>
      <translation>保存文档失败。</translation>
    </message>
    <message>
      <source>Save changes to %1?</source>
      <translation>是否保存对 %1 的修改？</translation>
    </message>
    <message>
      <source>%1 has been changed by another program since it was opened or saved here.
Overwrite it with this document?</source>
      <translation>%1 在本程序打开或保存之后已被其他程序修改。
要用本文档覆盖它吗？</translation>
    </message>
    <message>
      <source>&amp;Overwrite</source>
      <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
      <source>&amp;Replace</source>
      <translation>替换(&amp;R)</translation>
    </message>
    <message>
      <source>New from Channel Set</source>
      <translation>从信道组新建</translation>
    </message>
  </context>
  <context>
    <name>CFleetDlg</name>
    <message>
      <source>Write to Several Radios</source>
      <translation>写入多台电台</translation>
    </message>
    <message>
      <source>Ports</source>
      <translation>串口</translation>
    </message>
    <message>
      <source>%1: the device does not answer</source>
      <translation>%1：设备没有响应</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID码</translation>
    </message>
    <message>
      <source>The document's ID Code for every radio</source>
      <translation>每台电台都用文档的ID码</translation>
    </message>
    <message>
      <source>Consecutive codes, the first radio:</source>
      <translation>连续编号，第一台电台：</translation>
    </message>
    <message>
      <source>One code per line from a file:</source>
      <translation>从文件读取，每行一个：</translation>
    </message>
    <message>
      <source>Browse...</source>
      <translation>浏览...</translation>
    </message>
    <message>
      <source>ID Codes</source>
      <translation>ID码</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>串口</translation>
    </message>
    <message>
      <source>Progress</source>
      <translation>进度</translation>
    </message>
    <message>
      <source>Result</source>
      <translation>结果</translation>
    </message>
    <message>
      <source>Write</source>
      <translation>写入</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>The first ID Code must be a number; the last one may have at most 6 digits.</source>
      <translation>第一个ID码必须是数字；最后一个最多6位。</translation>
    </message>
    <message>
      <source>Choose the ports of the radios first.</source>
      <translation>请先选择电台的串口。</translation>
    </message>
    <message>
      <source>Waiting</source>
      <translation>等待中</translation>
    </message>
    <message>
      <source>Writing %1 radios...</source>
      <translation>正在写入 %1 台电台...</translation>
    </message>
    <message>
      <source>Backing up</source>
      <translation>正在备份</translation>
    </message>
    <message>
      <source>Reading back</source>
      <translation>正在回读</translation>
    </message>
    <message>
      <source>Writing</source>
      <translation>正在写入</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>完成</translation>
    </message>
    <message>
      <source>%1 of %2 radios took the whole image.</source>
      <translation>%2 台电台中有 %1 台完整写入。</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>Cancelling...</source>
      <translation>正在取消...</translation>
    </message>
    <message>
      <source>Document: %1</source>
      <translation>文档：%1</translation>
    </message>
    <message>
      <source>Radios</source>
      <translation>电台</translation>
    </message>
    <message>
      <source>Serial devices by name</source>
      <translation>按名称列出的串口设备</translation>
    </message>
    <message>
      <source>the port of Port Setting</source>
      <translation>串口设置中选定的端口</translation>
    </message>
    <message>
      <source>%1 and %2 are the same device: choose it once.</source>
      <translation>%1 和 %2 是同一个设备：只能选一次。</translation>
    </message>
  </context>
  <context>
    <name>CHelpViewer</name>
    <message>
      <source>Help</source>
      <translation>帮助</translation>
    </message>
    <message>
      <source>&amp;Contents</source>
      <translation>目录(&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Back</source>
      <translation>后退(&amp;B)</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>Help topic</source>
      <translation>帮助主题</translation>
    </message>
  </context>
  <context>
    <name>CLanguageDlg</name>
    <message>
      <source>Language</source>
      <translation>语言</translation>
    </message>
    <message>
      <source>English</source>
      <translation>英文</translation>
    </message>
    <message>
      <source>Chinese</source>
      <translation>中文</translation>
    </message>
  </context>
  <context>
    <name>CLoginDlg</name>
    <message>
      <source>Login</source>
      <translation>登录</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>类型</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>密码</translation>
    </message>
  </context>
  <context>
    <name>CMSFlexGrid</name>
    <message>
      <source>%1 %2, %3</source>
      <translation>%1 %2，%3</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <translation>%1，%2</translation>
    </message>
    <message>
      <source>empty</source>
      <translation>空</translation>
    </message>
  </context>
  <context>
    <name>CMainFrame</name>
    <message>
      <source>Program</source>
      <translation>编程软件</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>文件(&amp;F)</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>查看(&amp;V)</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>帮助(&amp;H)</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>编辑(&amp;E)</translation>
    </message>
    <message>
      <source>&amp;Program</source>
      <translation>编程(&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Setup</source>
      <translation>设置(&amp;S)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>标准</translation>
    </message>
    <message>
      <source>CAP</source>
      <translation>大写</translation>
    </message>
    <message>
      <source>NUM</source>
      <translation>数字</translation>
    </message>
    <message>
      <source>SCRL</source>
      <translation>滚动</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>就绪</translation>
    </message>
    <message>
      <source>A radio transfer is running: wait for it or cancel it first.</source>
      <translation>正在与电台传输数据：请等待它结束或先取消。</translation>
    </message>
    <message>
      <source>&amp;Window</source>
      <translation>窗口(&amp;W)</translation>
    </message>
    <message>
      <source>Activate this window</source>
      <translation>激活此窗口</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>新建(&amp;N)</translation>
    </message>
    <message>
      <source>Create a new document</source>
      <translation>建立新文档</translation>
    </message>
    <message>
      <source>New</source>
      <translation>新建</translation>
    </message>
    <message>
      <source>Ctrl+N</source>
      <translation>Ctrl+N</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>打开(&amp;O)...</translation>
    </message>
    <message>
      <source>Open an existing document</source>
      <translation>打开已有的文档</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>打开</translation>
    </message>
    <message>
      <source>Ctrl+O</source>
      <translation>Ctrl+O</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>关闭(&amp;C)</translation>
    </message>
    <message>
      <source>Close the active document</source>
      <translation>关闭当前文档</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>保存(&amp;S)</translation>
    </message>
    <message>
      <source>Save the active document</source>
      <translation>保存当前文档</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>保存</translation>
    </message>
    <message>
      <source>Ctrl+S</source>
      <translation>Ctrl+S</translation>
    </message>
    <message>
      <source>Save &amp;As...</source>
      <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
      <source>Save the active document with a new name</source>
      <translation>以新的文件名保存当前文档</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>另存为</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>打印(&amp;P)...</translation>
    </message>
    <message>
      <source>Print the active document</source>
      <translation>打印当前文档</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>打印</translation>
    </message>
    <message>
      <source>Ctrl+P</source>
      <translation>Ctrl+P</translation>
    </message>
    <message>
      <source>Print Pre&amp;view</source>
      <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
      <source>Display full pages</source>
      <translation>显示整页</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>打印预览</translation>
    </message>
    <message>
      <source>P&amp;rint Setup...</source>
      <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
      <source>Change the printer and printing options</source>
      <translation>更改打印机及打印选项</translation>
    </message>
    <message>
      <source>Print Setup</source>
      <translation>打印设置</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>退出(&amp;X)</translation>
    </message>
    <message>
      <source>Quit the application; prompts to save documents</source>
      <translation>退出程序；提示保存文档</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>退出</translation>
    </message>
    <message>
      <source>&amp;Product Information</source>
      <translation>类型设置(&amp;P)</translation>
    </message>
    <message>
      <source>Choose the radio type and frequency band</source>
      <translation>选择对讲机类型和频段</translation>
    </message>
    <message>
      <source>Product Information</source>
      <translation>类型设置</translation>
    </message>
    <message>
      <source>&amp;Channel Information</source>
      <translation>信道信息(&amp;C)</translation>
    </message>
    <message>
      <source>Show the channel table of the active document</source>
      <translation>显示当前文档的信道表</translation>
    </message>
    <message>
      <source>Channel Information</source>
      <translation>信道信息</translation>
    </message>
    <message>
      <source>&amp;Optional Features</source>
      <translation>可选功能(&amp;O)</translation>
    </message>
    <message>
      <source>Edit the optional features of the radio</source>
      <translation>编辑对讲机的可选功能</translation>
    </message>
    <message>
      <source>Optional Features</source>
      <translation>可选功能</translation>
    </message>
    <message>
      <source>&amp;Scan Info</source>
      <translation>扫描信息(&amp;S)</translation>
    </message>
    <message>
      <source>Edit the scan settings of the radio</source>
      <translation>编辑对讲机的扫描设置</translation>
    </message>
    <message>
      <source>Scan Info</source>
      <translation>扫描信息</translation>
    </message>
    <message>
      <source>&amp;Read</source>
      <translation>读频(&amp;R)</translation>
    </message>
    <message>
      <source>Read the data from the radio</source>
      <translation>从对讲机读取数据</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>读频</translation>
    </message>
    <message>
      <source>Ctrl+R</source>
      <translation>Ctrl+R</translation>
    </message>
    <message>
      <source>&amp;Write</source>
      <translation>写频(&amp;W)</translation>
    </message>
    <message>
      <source>Write the data into the radio</source>
      <translation>将数据写入对讲机</translation>
    </message>
    <message>
      <source>Write</source>
      <translation>写入</translation>
    </message>
    <message>
      <source>Ctrl+W</source>
      <translation>Ctrl+W</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>密码</translation>
    </message>
    <message>
      <source>Query or change the password of the radio</source>
      <translation>查询或修改对讲机密码</translation>
    </message>
    <message>
      <source>&amp;Toolbar</source>
      <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
      <source>Show or hide the toolbar</source>
      <translation>显示或隐藏工具栏</translation>
    </message>
    <message>
      <source>Toggle ToolBar</source>
      <translation>显示/隐藏工具栏</translation>
    </message>
    <message>
      <source>&amp;Status Bar</source>
      <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
      <source>Show or hide the status bar</source>
      <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
      <source>Toggle StatusBar</source>
      <translation>显示/隐藏状态栏</translation>
    </message>
    <message>
      <source>&amp;Control Bar</source>
      <translation>导航栏(&amp;C)</translation>
    </message>
    <message>
      <source>Show or hide the navigation bar</source>
      <translation>显示或隐藏导航栏</translation>
    </message>
    <message>
      <source>Control Bar</source>
      <translation>导航栏</translation>
    </message>
    <message>
      <source>&amp;Com Setup</source>
      <translation>串口设置(&amp;C)</translation>
    </message>
    <message>
      <source>Choose the serial port of the radio</source>
      <translation>选择连接对讲机的串口</translation>
    </message>
    <message>
      <source>Com Setup</source>
      <translation>串口设置</translation>
    </message>
    <message>
      <source>&amp;Language</source>
      <translation>语言(&amp;L)</translation>
    </message>
    <message>
      <source>Change the display language; the program starts again</source>
      <translation>更改显示语言；程序将重新启动</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>语言</translation>
    </message>
    <message>
      <source>&amp;About Program...</source>
      <translation>关于本程序(&amp;A)...</translation>
    </message>
    <message>
      <source>Display program information, version number and copyright</source>
      <translation>显示程序信息、版本号和版权</translation>
    </message>
    <message>
      <source>About</source>
      <translation>关于</translation>
    </message>
    <message>
      <source>&amp;Connection Check...</source>
      <translation>连接检查(&amp;C)...</translation>
    </message>
    <message>
      <source>Check the programming cable: serial devices, permissions, busy ports</source>
      <translation>检查写频线：串口设备、权限、被占用的端口</translation>
    </message>
    <message>
      <source>Connection Check</source>
      <translation>连接检查</translation>
    </message>
    <message>
      <source>Write the document into several radios at once, each on its own port</source>
      <translation>同时把文档写入多台电台，每台各用一个串口</translation>
    </message>
    <message>
      <source>Write to Several Radios</source>
      <translation>写入多台电台</translation>
    </message>
    <message>
      <source>&amp;Back Up Radio Before Writing</source>
      <translation>写入前备份电台(&amp;B)</translation>
    </message>
    <message>
      <source>Read and keep the radio's memory before every write</source>
      <translation>每次写入前读取并保存电台的数据</translation>
    </message>
    <message>
      <source>Back Up Before Writing</source>
      <translation>写入前备份</translation>
    </message>
    <message>
      <source>&amp;Verify After Writing</source>
      <translation>写入后校验(&amp;V)</translation>
    </message>
    <message>
      <source>Read the radio back after every write and compare it with the document</source>
      <translation>每次写入后回读电台并与文档比较</translation>
    </message>
    <message>
      <source>Verify After Writing</source>
      <translation>写入后校验</translation>
    </message>
    <message>
      <source>Open Bac&amp;kups Folder</source>
      <translation>打开备份文件夹(&amp;K)</translation>
    </message>
    <message>
      <source>Show the folder of the radio backups</source>
      <translation>显示电台备份所在的文件夹</translation>
    </message>
    <message>
      <source>Open Backups Folder</source>
      <translation>打开备份文件夹</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>帮助</translation>
    </message>
    <message>
      <source>Display help for the current task or command</source>
      <translation>显示当前操作或命令的帮助</translation>
    </message>
    <message>
      <source>&amp;Help Topics</source>
      <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
      <source>List Help topics</source>
      <translation>列出帮助主题</translation>
    </message>
    <message>
      <source>Help Topics</source>
      <translation>帮助主题</translation>
    </message>
    <message>
      <source>&amp;Cascade</source>
      <translation>层叠(&amp;C)</translation>
    </message>
    <message>
      <source>Arrange windows so they overlap</source>
      <translation>层叠排列窗口</translation>
    </message>
    <message>
      <source>Cascade Windows</source>
      <translation>层叠窗口</translation>
    </message>
    <message>
      <source>&amp;Tile</source>
      <translation>平铺(&amp;T)</translation>
    </message>
    <message>
      <source>Arrange windows as non-overlapping tiles</source>
      <translation>平铺排列窗口，互不重叠</translation>
    </message>
    <message>
      <source>Tile Windows</source>
      <translation>平铺窗口</translation>
    </message>
    <message>
      <source>Ne&amp;xt Window</source>
      <translation>下一个窗口(&amp;X)</translation>
    </message>
    <message>
      <source>Switch to the next document window</source>
      <translation>切换到下一个文档窗口</translation>
    </message>
    <message>
      <source>Next Window</source>
      <translation>下一个窗口</translation>
    </message>
    <message>
      <source>Pre&amp;vious Window</source>
      <translation>上一个窗口(&amp;V)</translation>
    </message>
    <message>
      <source>Switch to the previous document window</source>
      <translation>切换到上一个文档窗口</translation>
    </message>
    <message>
      <source>Previous Window</source>
      <translation>上一个窗口</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>撤销(&amp;U)</translation>
    </message>
    <message>
      <source>Undo the last change of the active document</source>
      <translation>撤销当前文档的上一次改动</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>撤销</translation>
    </message>
    <message>
      <source>Ctrl+Z</source>
      <translation>Ctrl+Z</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>重做(&amp;R)</translation>
    </message>
    <message>
      <source>Redo the change undone last</source>
      <translation>重做上一次撤销的改动</translation>
    </message>
    <message>
      <source>Redo</source>
      <translation>重做</translation>
    </message>
    <message>
      <source>&amp;Import Channels...</source>
      <translation>导入信道(&amp;I)...</translation>
    </message>
    <message>
      <source>Read a channel list (this program's or the multi-radio CSV layout) into the channel table</source>
      <translation>把信道列表（本程序的或多机型 CSV 格式）读入信道表</translation>
    </message>
    <message>
      <source>Import Channels</source>
      <translation>导入信道</translation>
    </message>
    <message>
      <source>&amp;Export Channels...</source>
      <translation>导出信道(&amp;E)...</translation>
    </message>
    <message>
      <source>Write the channel table as a CSV channel list</source>
      <translation>把信道表写成 CSV 信道列表</translation>
    </message>
    <message>
      <source>Export Channels</source>
      <translation>导出信道</translation>
    </message>
    <message>
      <source>Co&amp;mpare With File...</source>
      <translation>与文件比较(&amp;M)...</translation>
    </message>
    <message>
      <source>List every difference between the active document and a file</source>
      <translation>列出当前文档与一个文件之间的每一处不同</translation>
    </message>
    <message>
      <source>Compare With File</source>
      <translation>与文件比较</translation>
    </message>
    <message>
      <source>Next Pane</source>
      <translation>下一窗格</translation>
    </message>
    <message>
      <source>Switch to the next window pane</source>
      <translation>切换到下一个窗格</translation>
    </message>
    <message>
      <source>Previous Pane</source>
      <translation>上一窗格</translation>
    </message>
    <message>
      <source>Switch back to the previous window pane</source>
      <translation>切换回上一个窗格</translation>
    </message>
    <message>
      <source>&amp;Backups...</source>
      <translation>备份列表(&amp;B)...</translation>
    </message>
    <message>
      <source>List the radio backups kept before writes: open, compare or write one back</source>
      <translation>列出写频前保存的电台备份：打开、比较或写回其中一份</translation>
    </message>
    <message>
      <source>Backups</source>
      <translation>备份列表</translation>
    </message>
    <message>
      <source>Channel &amp;Labels...</source>
      <translation>信道标签(&amp;L)...</translation>
    </message>
    <message>
      <source>Name the 16 channels of the active document</source>
      <translation>为当前文档的 16 个信道命名</translation>
    </message>
    <message>
      <source>Channel Labels</source>
      <translation>信道标签</translation>
    </message>
    <message>
      <source>Write to &amp;Several Radios...</source>
      <translation>写入多台电台(&amp;S)...</translation>
    </message>
    <message>
      <source>Ctrl+Y; Ctrl+Shift+Z</source>
      <translation>Ctrl+Y; Ctrl+Shift+Z</translation>
    </message>
    <message>
      <source>New from Channel Se&amp;t...</source>
      <translation>从信道组新建(&amp;T)...</translation>
    </message>
    <message>
      <source>Create a new document from a ready-made channel set</source>
      <translation>以现成的信道组新建文档</translation>
    </message>
    <message>
      <source>New from Channel Set</source>
      <translation>从信道组新建</translation>
    </message>
    <message>
      <source>Print C&amp;hannel Card...</source>
      <translation>打印信道卡(&amp;H)...</translation>
    </message>
    <message>
      <source>Print one page that says what each knob position is</source>
      <translation>打印一页卡片，说明每个旋钮位置的信道</translation>
    </message>
    <message>
      <source>Print Channel Card</source>
      <translation>打印信道卡</translation>
    </message>
    <message>
      <source>Channel Car&amp;d Preview</source>
      <translation>信道卡预览(&amp;D)</translation>
    </message>
    <message>
      <source>Display the channel card as it will be printed</source>
      <translation>按打印效果显示信道卡</translation>
    </message>
    <message>
      <source>Channel Card Preview</source>
      <translation>信道卡预览</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>剪切(&amp;T)</translation>
    </message>
    <message>
      <source>Copy the selected cells and clear their channels</source>
      <translation>复制选中的单元格并清除其所在信道</translation>
    </message>
    <message>
      <source>Cut</source>
      <translation>剪切</translation>
    </message>
    <message>
      <source>Ctrl+X</source>
      <translation>Ctrl+X</translation>
    </message>
    <message>
      <source>Cop&amp;y</source>
      <translation>复制(&amp;Y)</translation>
    </message>
    <message>
      <source>Copy the selected cells as text for a spreadsheet</source>
      <translation>把选中的单元格复制为可粘贴到电子表格的文本</translation>
    </message>
    <message>
      <source>Copy</source>
      <translation>复制</translation>
    </message>
    <message>
      <source>Ctrl+C</source>
      <translation>Ctrl+C</translation>
    </message>
    <message>
      <source>P&amp;aste</source>
      <translation>粘贴(&amp;A)</translation>
    </message>
    <message>
      <source>Paste text from a spreadsheet or this program into the selected cells</source>
      <translation>把电子表格或本程序中的文本粘贴到选中的单元格</translation>
    </message>
    <message>
      <source>Paste</source>
      <translation>粘贴</translation>
    </message>
    <message>
      <source>Ctrl+V</source>
      <translation>Ctrl+V</translation>
    </message>
    <message>
      <source>&amp;Delete Channels</source>
      <translation>删除信道(&amp;D)</translation>
    </message>
    <message>
      <source>Clear the selected channels</source>
      <translation>清除选中的信道</translation>
    </message>
    <message>
      <source>Delete Channels</source>
      <translation>删除信道</translation>
    </message>
    <message>
      <source>Del</source>
      <translation>Del</translation>
    </message>
    <message>
      <source>&amp;Move Channel Up</source>
      <translation>信道上移(&amp;M)</translation>
    </message>
    <message>
      <source>Swap the current channel with the one above it</source>
      <translation>把当前信道与上方的信道交换</translation>
    </message>
    <message>
      <source>Move Channel Up</source>
      <translation>信道上移</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Up</translation>
    </message>
    <message>
      <source>Move Channel Do&amp;wn</source>
      <translation>信道下移(&amp;W)</translation>
    </message>
    <message>
      <source>Swap the current channel with the one below it</source>
      <translation>把当前信道与下方的信道交换</translation>
    </message>
    <message>
      <source>Move Channel Down</source>
      <translation>信道下移</translation>
    </message>
    <message>
      <source>Alt+Down</source>
      <translation>Alt+Down</translation>
    </message>
    <message>
      <source>&amp;Fill</source>
      <translation>填充(&amp;F)</translation>
    </message>
    <message>
      <source>Put the value being typed into every selected cell</source>
      <translation>把正在输入的值填入每个选中的单元格</translation>
    </message>
    <message>
      <source>Fill</source>
      <translation>填充</translation>
    </message>
    <message>
      <source>Ctrl+Return; Ctrl+Enter</source>
      <translation>Ctrl+Return; Ctrl+Enter</translation>
    </message>
  </context>
  <context>
    <name>CNavigatorBar</name>
    <message>
      <source>Navigation</source>
      <translation>导航</translation>
    </message>
    <message>
      <source>Enter or Space opens the chosen editor.</source>
      <translation>按 Enter 或空格键打开所选的编辑窗口。</translation>
    </message>
  </context>
  <context>
    <name>COptionalFeaturesDlg</name>
    <message>
      <source>Time-Out Timer</source>
      <translation>超时定时器</translation>
    </message>
    <message>
      <source>TOT Pre-Alert</source>
      <translation>超时预警</translation>
    </message>
    <message>
      <source>Squelch Level</source>
      <translation>静噪电平</translation>
    </message>
    <message>
      <source>Voice Annunciation</source>
      <translation>语音报号</translation>
    </message>
    <message>
      <source>Vox</source>
      <translation>声控</translation>
    </message>
    <message>
      <source>Vox Gain Level</source>
      <translation>声控增益电平</translation>
    </message>
    <message>
      <source>Vox Delay Time</source>
      <translation>声控延时时间</translation>
    </message>
    <message>
      <source>PTT ID</source>
      <translation>PTT ID</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID码</translation>
    </message>
    <message>
      <source>Stun Code</source>
      <translation>遥毙码</translation>
    </message>
    <message>
      <source>Beep</source>
      <translation>提示音</translation>
    </message>
    <message>
      <source>Battery Saver</source>
      <translation>电池省电</translation>
    </message>
    <message>
      <source>Remove Stun Code</source>
      <translation>解除遥毙</translation>
    </message>
    <message>
      <source>Optional Features</source>
      <translation>可选功能</translation>
    </message>
    <message>
      <source>%1 holds a character that cannot be stored (%2). Please delete it.</source>
      <translation>%1中有无法存储的字符（%2），请删除它。</translation>
    </message>
  </context>
  <context>
    <name>CPasswordDlg</name>
    <message>
      <source>Password</source>
      <translation>密码</translation>
    </message>
    <message>
      <source>User Password</source>
      <translation>用户密码</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>保存</translation>
    </message>
    <message>
      <source>Change</source>
      <translation>修改</translation>
    </message>
    <message>
      <source>Query</source>
      <translation>查询</translation>
    </message>
    <message>
      <source>Change Password</source>
      <translation>修改密码</translation>
    </message>
    <message>
      <source>Query Password</source>
      <translation>查询密码</translation>
    </message>
  </context>
  <context>
    <name>CPortSettingDlg</name>
    <message>
      <source>Port Setting</source>
      <translation>串口设置</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>串口</translation>
    </message>
    <message>
      <source>Connection Check...</source>
      <translation>连接检查...</translation>
    </message>
    <message>
      <source>%1: the device does not answer</source>
      <translation>%1：设备没有响应</translation>
    </message>
    <message>
      <source>&amp;Other device:</source>
      <translation>其他设备(&amp;O):</translation>
    </message>
    <message>
      <source>Other device</source>
      <translation>其他设备</translation>
    </message>
    <message>
      <source>Serial devices present</source>
      <translation>现有的串口设备</translation>
    </message>
    <message>
      <source>(no serial device found)</source>
      <translation>（没有找到串口设备）</translation>
    </message>
    <message>
      <source>&amp;Path:</source>
      <translation>路径(&amp;P):</translation>
    </message>
    <message>
      <source>Device path</source>
      <translation>设备路径</translation>
    </message>
  </context>
  <context>
    <name>CProcessDlg</name>
    <message>
      <source>Read Data</source>
      <translation>读数据</translation>
    </message>
    <message>
      <source>Write Data</source>
      <translation>写数据</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>Backing up the radio's memory...</source>
      <translation>正在备份电台数据...</translation>
    </message>
    <message>
      <source>Reading back what was written...</source>
      <translation>正在回读写入的数据...</translation>
    </message>
    <message>
      <source>Reading...</source>
      <translation>正在读取...</translation>
    </message>
    <message>
      <source>Writing...</source>
      <translation>正在写入...</translation>
    </message>
    <message>
      <source>Document: %1</source>
      <translation>文档：%1</translation>
    </message>
    <message>
      <source>Port: %1</source>
      <translation>串口：%1</translation>
    </message>
    <message>
      <source>&amp;Verify after writing</source>
      <translation>写入后校验(&amp;V)</translation>
    </message>
    <message>
      <source>Verify after writing</source>
      <translation>写入后校验</translation>
    </message>
    <message>
      <source>Read the radio back after this write and compare it with the document</source>
      <translation>本次写频后回读电台并与文档比较</translation>
    </message>
  </context>
  <context>
    <name>CProductInfoDlg</name>
    <message>
      <source>Product Information</source>
      <translation>类型设置</translation>
    </message>
    <message>
      <source>Type Setting</source>
      <translation>类型设置</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>类型</translation>
    </message>
    <message>
      <source>Field</source>
      <translation>频段</translation>
    </message>
  </context>
  <context>
    <name>CProgramApp</name>
    <message>
      <source>The settings could not be stored.</source>
      <translation>无法保存设置。</translation>
    </message>
    <message>
      <source>Name the document to print: VARNO /p FILE.dat</source>
      <translation>请指定要打印的文档: VARNO /p FILE.dat</translation>
    </message>
  </context>
  <context>
    <name>CProgramDialog</name>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
  </context>
  <context>
    <name>CProgramDoc</name>
    <message>
      <source>Edit Cell</source>
      <translation>编辑单元格</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>读频</translation>
    </message>
    <message>
      <source>Untitled</source>
      <translation>未命名</translation>
    </message>
    <message>
      <source>Copy of %1</source>
      <translation>%1 的副本</translation>
    </message>
  </context>
  <context>
    <name>CProgramView</name>
    <message>
      <source>Channel table</source>
      <translation>信道表</translation>
    </message>
    <message>
      <source>Arrow keys move between the cells; typing or F2 edits the current cell.</source>
      <translation>方向键在单元格之间移动；直接输入或按 F2 编辑当前单元格。</translation>
    </message>
    <message>
      <source>Type the frequency in MHz; Enter stores it.</source>
      <translation>输入以 MHz 为单位的频率；按 Enter 保存。</translation>
    </message>
    <message>
      <source>Choose a value; Enter stores it.</source>
      <translation>选择一个值；按 Enter 保存。</translation>
    </message>
    <message>
      <source>%1: clear the %2 channels %3?</source>
      <translation>%1：清除这 %2 个信道 %3 吗？</translation>
    </message>
    <message>
      <source>Cut</source>
      <translation>剪切</translation>
    </message>
    <message>
      <source>Delete Channels</source>
      <translation>删除信道</translation>
    </message>
    <message>
      <source>Paste</source>
      <translation>粘贴</translation>
    </message>
    <message>
      <source>Move Channel Up</source>
      <translation>信道上移</translation>
    </message>
    <message>
      <source>Move Channel Down</source>
      <translation>信道下移</translation>
    </message>
    <message>
      <source>Fill</source>
      <translation>填充</translation>
    </message>
  </context>
  <context>
    <name>CScanInfoDlg</name>
    <message>
      <source>Scan Infomation</source>
      <translation>扫描信息</translation>
    </message>
    <message>
      <source>Priority</source>
      <translation>优先</translation>
    </message>
    <message>
      <source>Priority Channel</source>
      <translation>优先信道</translation>
    </message>
    <message>
      <source>Look Back Time A</source>
      <translation>回看时间A</translation>
    </message>
    <message>
      <source>Look Back Time B</source>
      <translation>回看时间B</translation>
    </message>
    <message>
      <source>Revert Channel</source>
      <translation>回归信道</translation>
    </message>
    <message>
      <source>Dropout Delay Time</source>
      <translation>掉线延迟时间</translation>
    </message>
    <message>
      <source>Tx Dwell Time</source>
      <translation>发射驻留时间</translation>
    </message>
    <message>
      <source>Scan Information</source>
      <translation>扫描信息</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1：%2</translation>
    </message>
  </context>
  <context>
    <name>CTransferController</name>
    <message>
      <source>Another transfer is using the radio port. Wait for it to end.</source>
      <translation>另一个传输正在使用电台串口，请等待它结束。</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>错误</translation>
    </message>
    <message>
      <source>The radio now holds the document. What it held before is kept in
%1</source>
      <translation>电台已写入文档。电台原有的数据保存在
%1</translation>
    </message>
    <message>
      <source>The read-back matches the document.</source>
      <translation>回读与文档一致。</translation>
    </message>
    <message>
      <source>What the radio held before the write is kept in
%1</source>
      <translation>写入前电台中的数据保存在
%1</translation>
    </message>
    <message>
      <source>Close the open dialog before the transfer starts.</source>
      <translation>请先关闭打开的对话框，再开始传输。</translation>
    </message>
    <message>
      <source>Read from %1: %2 channels, %3</source>
      <translation>已从 %1 读频：%2 个信道，%3</translation>
    </message>
    <message>
      <source>Written to %1: %2 channels, %3</source>
      <translation>已写入 %1：%2 个信道，%3</translation>
    </message>
    <message>
      <source>Read from %1: 1 channel, %2</source>
      <translation>已从 %1 读频：1 个信道，%2</translation>
    </message>
    <message>
      <source>Written to %1: 1 channel, %2</source>
      <translation>已写入 %1：1 个信道，%2</translation>
    </message>
  </context>
  <context>
    <name>DocumentCommands</name>
    <message>
      <source>Channel lists (*.csv);;All files (*)</source>
      <translation>信道列表 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
      <source>Channel table of this program (*.csv)</source>
      <translation>本程序的信道表 (*.csv)</translation>
    </message>
    <message>
      <source>Multi-radio channel list (*.csv)</source>
      <translation>多机型信道列表 (*.csv)</translation>
    </message>
    <message>
      <source>Import Channels</source>
      <translation>导入信道</translation>
    </message>
    <message>
      <source>Failed to read the channel list.</source>
      <translation>无法读取信道列表。</translation>
    </message>
    <message>
      <source>This file is no channel list this program can read.</source>
      <translation>此文件不是本程序能读取的信道列表。</translation>
    </message>
    <message>
      <source>Export Channels</source>
      <translation>导出信道</translation>
    </message>
    <message>
      <source>Failed to export the channels.</source>
      <translation>无法导出信道。</translation>
    </message>
    <message>
      <source>Compare With File</source>
      <translation>与文件比较</translation>
    </message>
    <message>
      <source>Failed to open document.</source>
      <translation>打开文档失败。</translation>
    </message>
    <message>
      <source>This document</source>
      <translation>本文档</translation>
    </message>
  </context>
  <context>
    <name>Print</name>
    <message>
      <source>Save as PDF</source>
      <translation>另存为 PDF</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
      <source>Cannot save %1:
%2</source>
      <translation>无法保存 %1:
%2</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>打印</translation>
    </message>
    <message>
      <source>The printer could not be started. Choose another printer or print to a file.</source>
      <translation>无法启动打印机。请选择其他打印机或打印到文件。</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>打印预览</translation>
    </message>
    <message>
      <source>Save the pages as a PDF file (Ctrl+S)</source>
      <translation>将各页保存为 PDF 文件 (Ctrl+S)</translation>
    </message>
    <message>
      <source>Print Setup</source>
      <translation>打印设置</translation>
    </message>
    <message>
      <source>There is no printer to print to. Install a printer, or print to a PDF file from the File menu.</source>
      <translation>没有可用的打印机。请安装打印机，或从文件菜单打印到 PDF 文件。</translation>
    </message>
    <message>
      <source>There is no printer named "%1".</source>
      <translation>找不到名为“%1”的打印机。</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>页面</translation>
    </message>
    <message>
      <source>Page number</source>
      <translation>页码</translation>
    </message>
    <message>
      <source>Print Channel Card</source>
      <translation>打印信道卡</translation>
    </message>
    <message>
      <source>Channel Card Preview</source>
      <translation>信道卡预览</translation>
    </message>
  </context>
  <context>
    <name>WriteOptions</name>
    <message>
      <source>%1 has no channel in use: writing it clears every channel of the radio.
Write it anyway?</source>
      <translation>%1 中没有使用中的信道：写入它会清除电台中的所有信道。
仍然写入吗？</translation>
    </message>
    <message>
      <source>No file manager could show the folder. The radio backups are kept in:
%1</source>
      <translation>没有可以显示该文件夹的文件管理器。电台备份保存在：
%1</translation>
    </message>
    <message>
      <source>The backups folder cannot be created:
%1</source>
      <translation>无法创建备份文件夹：
%1</translation>
    </message>
    <message>
      <source>The document is for %1, but the radio on %2 is for %3.
A document of another band can leave the radio unable to transmit or receive.

Write it anyway?</source>
      <translation>文档的频段为 %1，但 %2 上的电台频段为 %3。
写入其他频段的文档可能导致电台无法收发。

仍然写入吗？</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>确定(&amp;O)</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>取消(&amp;C)</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>是</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>是(&amp;Y)</translation>
    </message>
    <message>
      <source>No</source>
      <translation>否</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>否(&amp;N)</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>关闭(&amp;C)</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>保存</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>保存(&amp;S)</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>应用</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>帮助</translation>
    </message>
  </context>
</TS>