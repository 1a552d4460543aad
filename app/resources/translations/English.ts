<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>CBackupsDlg</name>
    <message>
      <source>Backups</source>
      <translation>Backups</translation>
    </message>
    <message>
      <source>Radio backups, newest first</source>
      <translation>Radio backups, newest first</translation>
    </message>
    <message>
      <source>Date and Time</source>
      <translation>Date and Time</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Band</source>
      <translation>Band</translation>
    </message>
    <message>
      <source>Channels in Use</source>
      <translation>Channels in Use</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID Code</translation>
    </message>
    <message>
      <source>Problem</source>
      <translation>Problem</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Open</translation>
    </message>
    <message>
      <source>Open the backup as a new, untitled document</source>
      <translation>Open the backup as a new, untitled document</translation>
    </message>
    <message>
      <source>Co&amp;mpare</source>
      <translation>Co&amp;mpare</translation>
    </message>
    <message>
      <source>List every difference between the active document and the backup</source>
      <translation>List every difference between the active document and the backup</translation>
    </message>
    <message>
      <source>&amp;Write to Radio...</source>
      <translation>&amp;Write to Radio...</translation>
    </message>
    <message>
      <source>Open the backup as a new document and write it into the radio</source>
      <translation>Open the backup as a new document and write it into the radio</translation>
    </message>
    <message>
      <source>Show &amp;Folder</source>
      <translation>Show &amp;Folder</translation>
    </message>
    <message>
      <source>Show the folder the backups are kept in</source>
      <translation>Show the folder the backups are kept in</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Backups folder: %1</source>
      <translation>Backups folder: %1</translation>
    </message>
    <message>
      <source>No backups yet: one is kept before every write while Setup &gt; Back Up Radio Before Writing is on.</source>
      <translation>No backups yet: one is kept before every write while Setup &gt; Back Up Radio Before Writing is on.</translation>
    </message>
    <message>
      <source>Backups: %1, newest first.</source>
      <translation>Backups: %1, newest first.</translation>
    </message>
  </context>
  <context>
    <name>CChannelLabelsDlg</name>
    <message>
      <source>Channel Labels</source>
      <translation>Channel Labels</translation>
    </message>
    <message>
      <source>CH %1 label</source>
      <translation>CH %1 label</translation>
    </message>
    <message>
      <source>CH %1</source>
      <translation>CH %1</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>A name for each knob position, up to 32 characters. The radio does not store them; they are kept in a file beside the document.</source>
      <translation>A name for each knob position, up to 32 characters. The radio does not store them; they are kept in a file beside the document.</translation>
    </message>
    <message>
      <source>CH %1: %2</source>
      <translation>CH %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CChannelListDlg</name>
    <message>
      <source>Import Channels</source>
      <translation>Import Channels</translation>
    </message>
    <message>
      <source>a channel list of the multi-radio layout: each row goes to the channel its Location names</source>
      <translation>a channel list of the multi-radio layout: each row goes to the channel its Location names</translation>
    </message>
    <message>
      <source>The multi-radio layout has no Busy Lock. These channels keep the Busy Lock of the channel table: %1</source>
      <translation>The multi-radio layout has no Busy Lock. These channels keep the Busy Lock of the channel table: %1</translation>
    </message>
    <message>
      <source>a channel table of this program</source>
      <translation>a channel table of this program</translation>
    </message>
    <message>
      <source>%1 is %2. The channel table becomes:</source>
      <translation>%1 is %2. The channel table becomes:</translation>
    </message>
    <message>
      <source>No channel changes.</source>
      <translation>No channel changes.</translation>
    </message>
    <message>
      <source>Cells that change: %1 (highlighted).</source>
      <translation>Cells that change: %1 (highlighted).</translation>
    </message>
    <message>
      <source>Line %1: %2</source>
      <translation>Line %1: %2</translation>
    </message>
    <message>
      <source>Rows this radio cannot hold: %1</source>
      <translation>Rows this radio cannot hold: %1</translation>
    </message>
    <message>
      <source>&amp;Leave out the refused rows and import the rest</source>
      <translation>&amp;Leave out the refused rows and import the rest</translation>
    </message>
    <message>
      <source>&amp;Import</source>
      <translation>&amp;Import</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>CChannelSetDlg</name>
    <message>
      <source>New from Channel Set</source>
      <translation>New from Channel Set</translation>
    </message>
    <message>
      <source>&amp;Channel sets (a new document is made from the one selected):</source>
      <translation>&amp;Channel sets (a new document is made from the one selected):</translation>
    </message>
    <message>
      <source>Channel sets</source>
      <translation>Channel sets</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Band</source>
      <translation>Band</translation>
    </message>
    <message>
      <source>From</source>
      <translation>From</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Cannot be used: %1</source>
      <translation>Cannot be used: %1</translation>
    </message>
    <message>
      <source>your folder</source>
      <translation>your folder</translation>
    </message>
    <message>
      <source>built-in</source>
      <translation>built-in</translation>
    </message>
    <message>
      <source>Your own sets (a CSV channel table of this program with a "# Band: LOW-HIGH" line on top) go in %1</source>
      <translation>Your own sets (a CSV channel table of this program with a "# Band: LOW-HIGH" line on top) go in %1</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;New</translation>
    </message>
    <message>
      <source>New document from the selected set</source>
      <translation>New document from the selected set</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>CCompareDlg</name>
    <message>
      <source>Compare With File</source>
      <translation>Compare With File</translation>
    </message>
    <message>
      <source>Open document: %1</source>
      <translation>Open document: %1</translation>
    </message>
    <message>
      <source>File: %1</source>
      <translation>File: %1</translation>
    </message>
    <message>
      <source>The open document %1 and the file %2 are equal.</source>
      <translation>The open document %1 and the file %2 are equal.</translation>
    </message>
    <message>
      <source>Differences between the open document %1 and the file %2: %3</source>
      <translation>Differences between the open document %1 and the file %2: %3</translation>
    </message>
    <message>
      <source>Setting</source>
      <translation>Setting</translation>
    </message>
    <message>
      <source>(empty)</source>
      <translation>(empty)</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>CConnectionCheckDlg</name>
    <message>
      <source>Connection Check</source>
      <translation>Connection Check</translation>
    </message>
    <message>
      <source>Check &amp;Again</source>
      <translation>Check &amp;Again</translation>
    </message>
    <message>
      <source>&amp;Wake Radio</source>
      <translation>&amp;Wake Radio</translation>
    </message>
    <message>
      <source>Send only the wake-up to the radio on the current port and see whether it answers</source>
      <translation>Send only the wake-up to the radio on the current port and see whether it answers</translation>
    </message>
    <message>
      <source>Co&amp;py</source>
      <translation>Co&amp;py</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Connection check report</source>
      <translation>Connection check report</translation>
    </message>
  </context>
  <context>
    <name>CDocumentManager</name>
    <message>
      <source>Open</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Save As</translation>
    </message>
    <message>
      <source>All data will be Cleared!</source>
      <translation>All data will be Cleared!</translation>
    </message>
    <message>
      <source>Failed to open document.</source>
      <translation>Failed to open document.</translation>
    </message>
    <message>
      <source>Failed to save document.</source>
      <translation>Failed to save document.</translation>
    </message>
    <message>
      <source>Save changes to %1?</source>
      <translation>Save changes to %1?</translation>
    </message>
    <message>
      <source>%1 has been changed by another program since it was opened or saved here.
Overwrite it with this document?</source>
      <translation>%1 has been changed by another program since it was opened or saved here.
Overwrite it with this document?</translation>
    </message>
    <message>
      <source>&amp;Overwrite</source>
      <translation>&amp;Overwrite</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
      <source>&amp;Replace</source>
      <translation>&amp;Replace</translation>
    </message>
    <message>
      <source>New from Channel Set</source>
      <translation>New from Channel Set</translation>
    </message>
  </context>
  <context>
    <name>CFleetDlg</name>
    <message>
      <source>Write to Several Radios</source>
      <translation>Write to Several Radios</translation>
    </message>
    <message>
      <source>Ports</source>
      <translation>Ports</translation>
    </message>
    <message>
      <source>%1: the device does not answer</source>
      <translation>%1: the device does not answer</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID Code</translation>
    </message>
    <message>
      <source>The document's ID Code for every radio</source>
      <translation>The document's ID Code for every radio</translation>
    </message>
    <message>
      <source>Consecutive codes, the first radio:</source>
      <translation>Consecutive codes, the first radio:</translation>
    </message>
    <message>
      <source>One code per line from a file:</source>
      <translation>One code per line from a file:</translation>
    </message>
    <message>
      <source>Browse...</source>
      <translation>Browse...</translation>
    </message>
    <message>
      <source>ID Codes</source>
      <translation>ID Codes</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Progress</source>
      <translation>Progress</translation>
    </message>
    <message>
      <source>Result</source>
      <translation>Result</translation>
    </message>
    <message>
      <source>Write</source>
      <translation>Write</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>The first ID Code must be a number; the last one may have at most 6 digits.</source>
      <translation>The first ID Code must be a number; the last one may have at most 6 digits.</translation>
    </message>
    <message>
      <source>Choose the ports of the radios first.</source>
      <translation>Choose the ports of the radios first.</translation>
    </message>
    <message>
      <source>Waiting</source>
      <translation>Waiting</translation>
    </message>
    <message>
      <source>Writing %1 radios...</source>
      <translation>Writing %1 radios...</translation>
    </message>
    <message>
      <source>Backing up</source>
      <translation>Backing up</translation>
    </message>
    <message>
      <source>Reading back</source>
      <translation>Reading back</translation>
    </message>
    <message>
      <source>Writing</source>
      <translation>Writing</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Done</translation>
    </message>
    <message>
      <source>%1 of %2 radios took the whole image.</source>
      <translation>%1 of %2 radios took the whole image.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Cancelling...</source>
      <translation>Cancelling...</translation>
    </message>
    <message>
      <source>Document: %1</source>
      <translation>Document: %1</translation>
    </message>
    <message>
      <source>Radios</source>
      <translation>Radios</translation>
    </message>
    <message>
      <source>Serial devices by name</source>
      <translation>Serial devices by name</translation>
    </message>
    <message>
      <source>the port of Port Setting</source>
      <translation>the port of Port Setting</translation>
    </message>
    <message>
      <source>%1 and %2 are the same device: choose it once.</source>
      <translation>%1 and %2 are the same device: choose it once.</translation>
    </message>
  </context>
  <context>
    <name>CHelpViewer</name>
    <message>
      <source>Help</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>&amp;Contents</source>
      <translation>&amp;Contents</translation>
    </message>
    <message>
      <source>&amp;Back</source>
      <translation>&amp;Back</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Help topic</source>
      <translation>Help topic</translation>
    </message>
  </context>
  <context>
    <name>CLanguageDlg</name>
    <message>
      <source>Language</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>English</source>
      <translation>English</translation>
    </message>
    <message>
      <source>Chinese</source>
      <translation>Chinese</translation>
    </message>
  </context>
  <context>
    <name>CLoginDlg</name>
    <message>
      <source>Login</source>
      <translation>Login</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Password</translation>
    </message>
  </context>
  <context>
    <name>CMSFlexGrid</name>
    <message>
      <source>%1 %2, %3</source>
      <translation>%1 %2, %3</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>empty</source>
      <translation>empty</translation>
    </message>
  </context>
  <context>
    <name>CMainFrame</name>
    <message>
      <source>Program</source>
      <translation>Program</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;View</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>&amp;Program</source>
      <translation>&amp;Program</translation>
    </message>
    <message>
      <source>&amp;Setup</source>
      <translation>&amp;Setup</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>CAP</source>
      <translation>CAP</translation>
    </message>
    <message>
      <source>NUM</source>
      <translation>NUM</translation>
    </message>
    <message>
      <source>SCRL</source>
      <translation>SCRL</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Ready</translation>
    </message>
    <message>
      <source>A radio transfer is running: wait for it or cancel it first.</source>
      <translation>A radio transfer is running: wait for it or cancel it first.</translation>
    </message>
    <message>
      <source>&amp;Window</source>
      <translation>&amp;Window</translation>
    </message>
    <message>
      <source>Activate this window</source>
      <translation>Activate this window</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;New</translation>
    </message>
    <message>
      <source>Create a new document</source>
      <translation>Create a new document</translation>
    </message>
    <message>
      <source>New</source>
      <translation>New</translation>
    </message>
    <message>
      <source>Ctrl+N</source>
      <translation>Ctrl+N</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Open...</translation>
    </message>
    <message>
      <source>Open an existing document</source>
      <translation>Open an existing document</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>Ctrl+O</source>
      <translation>Ctrl+O</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Close</translation>
    </message>
    <message>
      <source>Close the active document</source>
      <translation>Close the active document</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Save</translation>
    </message>
    <message>
      <source>Save the active document</source>
      <translation>Save the active document</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Ctrl+S</source>
      <translation>Ctrl+S</translation>
    </message>
    <message>
      <source>Save &amp;As...</source>
      <translation>Save &amp;As...</translation>
    </message>
    <message>
      <source>Save the active document with a new name</source>
      <translation>Save the active document with a new name</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Save As</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Print...</translation>
    </message>
    <message>
      <source>Print the active document</source>
      <translation>Print the active document</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>Ctrl+P</source>
      <translation>Ctrl+P</translation>
    </message>
    <message>
      <source>Print Pre&amp;view</source>
      <translation>Print Pre&amp;view</translation>
    </message>
    <message>
      <source>Display full pages</source>
      <translation>Display full pages</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>Print Preview</translation>
    </message>
    <message>
      <source>P&amp;rint Setup...</source>
      <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
      <source>Change the printer and printing options</source>
      <translation>Change the printer and printing options</translation>
    </message>
    <message>
      <source>Print Setup</source>
      <translation>Print Setup</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>Quit the application; prompts to save documents</source>
      <translation>Quit the application; prompts to save documents</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>&amp;Product Information</source>
      <translation>&amp;Product Information</translation>
    </message>
    <message>
      <source>Choose the radio type and frequency band</source>
      <translation>Choose the radio type and frequency band</translation>
    </message>
    <message>
      <source>Product Information</source>
      <translation>Product Information</translation>
    </message>
    <message>
      <source>&amp;Channel Information</source>
      <translation>&amp;Channel Information</translation>
    </message>
    <message>
      <source>Show the channel table of the active document</source>
      <translation>Show the channel table of the active document</translation>
    </message>
    <message>
      <source>Channel Information</source>
      <translation>Channel Information</translation>
    </message>
    <message>
      <source>&amp;Optional Features</source>
      <translation>&amp;Optional Features</translation>
    </message>
    <message>
      <source>Edit the optional features of the radio</source>
      <translation>Edit the optional features of the radio</translation>
    </message>
    <message>
      <source>Optional Features</source>
      <translation>Optional Features</translation>
    </message>
    <message>
      <source>&amp;Scan Info</source>
      <translation>&amp;Scan Info</translation>
    </message>
    <message>
      <source>Edit the scan settings of the radio</source>
      <translation>Edit the scan settings of the radio</translation>
    </message>
    <message>
      <source>Scan Info</source>
      <translation>Scan Info</translation>
    </message>
    <message>
      <source>&amp;Read</source>
      <translation>&amp;Read</translation>
    </message>
    <message>
      <source>Read the data from the radio</source>
      <translation>Read the data from the radio</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Read</translation>
    </message>
    <message>
      <source>Ctrl+R</source>
      <translation>Ctrl+R</translation>
    </message>
    <message>
      <source>&amp;Write</source>
      <translation>&amp;Write</translation>
    </message>
    <message>
      <source>Write the data into the radio</source>
      <translation>Write the data into the radio</translation>
    </message>
    <message>
      <source>Write</source>
      <translation>Write</translation>
    </message>
    <message>
      <source>Ctrl+W</source>
      <translation>Ctrl+W</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Password</translation>
    </message>
    <message>
      <source>Query or change the password of the radio</source>
      <translation>Query or change the password of the radio</translation>
    </message>
    <message>
      <source>&amp;Toolbar</source>
      <translation>&amp;Toolbar</translation>
    </message>
    <message>
      <source>Show or hide the toolbar</source>
      <translation>Show or hide the toolbar</translation>
    </message>
    <message>
      <source>Toggle ToolBar</source>
      <translation>Toggle ToolBar</translation>
    </message>
    <message>
      <source>&amp;Status Bar</source>
      <translation>&amp;Status Bar</translation>
    </message>
    <message>
      <source>Show or hide the status bar</source>
      <translation>Show or hide the status bar</translation>
    </message>
    <message>
      <source>Toggle StatusBar</source>
      <translation>Toggle StatusBar</translation>
    </message>
    <message>
      <source>&amp;Control Bar</source>
      <translation>&amp;Control Bar</translation>
    </message>
    <message>
      <source>Show or hide the navigation bar</source>
      <translation>Show or hide the navigation bar</translation>
    </message>
    <message>
      <source>Control Bar</source>
      <translation>Control Bar</translation>
    </message>
    <message>
      <source>&amp;Com Setup</source>
      <translation>&amp;Com Setup</translation>
    </message>
    <message>
      <source>Choose the serial port of the radio</source>
      <translation>Choose the serial port of the radio</translation>
    </message>
    <message>
      <source>Com Setup</source>
      <translation>Com Setup</translation>
    </message>
    <message>
      <source>&amp;Language</source>
      <translation>&amp;Language</translation>
    </message>
    <message>
      <source>Change the display language; the program starts again</source>
      <translation>Change the display language; the program starts again</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>&amp;About Program...</source>
      <translation>&amp;About Program...</translation>
    </message>
    <message>
      <source>Display program information, version number and copyright</source>
      <translation>Display program information, version number and copyright</translation>
    </message>
    <message>
      <source>About</source>
      <translation>About</translation>
    </message>
    <message>
      <source>&amp;Connection Check...</source>
      <translation>&amp;Connection Check...</translation>
    </message>
    <message>
      <source>Check the programming cable: serial devices, permissions, busy ports</source>
      <translation>Check the programming cable: serial devices, permissions, busy ports</translation>
    </message>
    <message>
      <source>Connection Check</source>
      <translation>Connection Check</translation>
    </message>
    <message>
      <source>Write the document into several radios at once, each on its own port</source>
      <translation>Write the document into several radios at once, each on its own port</translation>
    </message>
    <message>
      <source>Write to Several Radios</source>
      <translation>Write to Several Radios</translation>
    </message>
    <message>
      <source>&amp;Back Up Radio Before Writing</source>
      <translation>&amp;Back Up Radio Before Writing</translation>
    </message>
    <message>
      <source>Read and keep the radio's memory before every write</source>
      <translation>Read and keep the radio's memory before every write</translation>
    </message>
    <message>
      <source>Back Up Before Writing</source>
      <translation>Back Up Before Writing</translation>
    </message>
    <message>
      <source>&amp;Verify After Writing</source>
      <translation>&amp;Verify After Writing</translation>
    </message>
    <message>
      <source>Read the radio back after every write and compare it with the document</source>
      <translation>Read the radio back after every write and compare it with the document</translation>
    </message>
    <message>
      <source>Verify After Writing</source>
      <translation>Verify After Writing</translation>
    </message>
    <message>
      <source>Open Bac&amp;kups Folder</source>
      <translation>Open Bac&amp;kups Folder</translation>
    </message>
    <message>
      <source>Show the folder of the radio backups</source>
      <translation>Show the folder of the radio backups</translation>
    </message>
    <message>
      <source>Open Backups Folder</source>
      <translation>Open Backups Folder</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>Display help for the current task or command</source>
      <translation>Display help for the current task or command</translation>
    </message>
    <message>
      <source>&amp;Help Topics</source>
      <translation>&amp;Help Topics</translation>
    </message>
    <message>
      <source>List Help topics</source>
      <translation>List Help topics</translation>
    </message>
    <message>
      <source>Help Topics</source>
      <translation>Help Topics</translation>
    </message>
    <message>
      <source>&amp;Cascade</source>
      <translation>&amp;Cascade</translation>
    </message>
    <message>
      <source>Arrange windows so they overlap</source>
      <translation>Arrange windows so they overlap</translation>
    </message>
    <message>
      <source>Cascade Windows</source>
      <translation>Cascade Windows</translation>
    </message>
    <message>
      <source>&amp;Tile</source>
      <translation>&amp;Tile</translation>
    </message>
    <message>
      <source>Arrange windows as non-overlapping tiles</source>
      <translation>Arrange windows as non-overlapping tiles</translation>
    </message>
    <message>
      <source>Tile Windows</source>
      <translation>Tile Windows</translation>
    </message>
    <message>
      <source>Ne&amp;xt Window</source>
      <translation>Ne&amp;xt Window</translation>
    </message>
    <message>
      <source>Switch to the next document window</source>
      <translation>Switch to the next document window</translation>
    </message>
    <message>
      <source>Next Window</source>
      <translation>Next Window</translation>
    </message>
    <message>
      <source>Pre&amp;vious Window</source>
      <translation>Pre&amp;vious Window</translation>
    </message>
    <message>
      <source>Switch to the previous document window</source>
      <translation>Switch to the previous document window</translation>
    </message>
    <message>
      <source>Previous Window</source>
      <translation>Previous Window</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Undo</translation>
    </message>
    <message>
      <source>Undo the last change of the active document</source>
      <translation>Undo the last change of the active document</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>Ctrl+Z</source>
      <translation>Ctrl+Z</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Redo</translation>
    </message>
    <message>
      <source>Redo the change undone last</source>
      <translation>Redo the change undone last</translation>
    </message>
    <message>
      <source>Redo</source>
      <translation>Redo</translation>
    </message>
    <message>
      <source>&amp;Import Channels...</source>
      <translation>&amp;Import Channels...</translation>
    </message>
    <message>
      <source>Read a channel list (this program's or the multi-radio CSV layout) into the channel table</source>
      <translation>Read a channel list (this program's or the multi-radio CSV layout) into the channel table</translation>
    </message>
    <message>
      <source>Import Channels</source>
      <translation>Import Channels</translation>
    </message>
    <message>
      <source>&amp;Export Channels...</source>
      <translation>&amp;Export Channels...</translation>
    </message>
    <message>
      <source>Write the channel table as a CSV channel list</source>
      <translation>Write the channel table as a CSV channel list</translation>
    </message>
    <message>
      <source>Export Channels</source>
      <translation>Export Channels</translation>
    </message>
    <message>
      <source>Co&amp;mpare With File...</source>
      <translation>Co&amp;mpare With File...</translation>
    </message>
    <message>
      <source>List every difference between the active document and a file</source>
      <translation>List every difference between the active document and a file</translation>
    </message>
    <message>
      <source>Compare With File</source>
      <translation>Compare With File</translation>
    </message>
    <message>
      <source>Next Pane</source>
      <translation>Next Pane</translation>
    </message>
    <message>
      <source>Switch to the next window pane</source>
      <translation>Switch to the next window pane</translation>
    </message>
    <message>
      <source>Previous Pane</source>
      <translation>Previous Pane</translation>
    </message>
    <message>
      <source>Switch back to the previous window pane</source>
      <translation>Switch back to the previous window pane</translation>
    </message>
    <message>
      <source>&amp;Backups...</source>
      <translation>&amp;Backups...</translation>
    </message>
    <message>
      <source>List the radio backups kept before writes: open, compare or write one back</source>
      <translation>List the radio backups kept before writes: open, compare or write one back</translation>
    </message>
    <message>
      <source>Backups</source>
      <translation>Backups</translation>
    </message>
    <message>
      <source>Channel &amp;Labels...</source>
      <translation>Channel &amp;Labels...</translation>
    </message>
    <message>
      <source>Name the 16 channels of the active document</source>
      <translation>Name the 16 channels of the active document</translation>
    </message>
    <message>
      <source>Channel Labels</source>
      <translation>Channel Labels</translation>
    </message>
    <message>
      <source>Write to &amp;Several Radios...</source>
      <translation>Write to &amp;Several Radios...</translation>
    </message>
    <message>
      <source>Ctrl+Y; Ctrl+Shift+Z</source>
      <translation>Ctrl+Y; Ctrl+Shift+Z</translation>
    </message>
    <message>
      <source>New from Channel Se&amp;t...</source>
      <translation>New from Channel Se&amp;t...</translation>
    </message>
    <message>
      <source>Create a new document from a ready-made channel set</source>
      <translation>Create a new document from a ready-made channel set</translation>
    </message>
    <message>
      <source>New from Channel Set</source>
      <translation>New from Channel Set</translation>
    </message>
    <message>
      <source>Print C&amp;hannel Card...</source>
      <translation>Print C&amp;hannel Card...</translation>
    </message>
    <message>
      <source>Print one page that says what each knob position is</source>
      <translation>Print one page that says what each knob position is</translation>
    </message>
    <message>
      <source>Print Channel Card</source>
      <translation>Print Channel Card</translation>
    </message>
    <message>
      <source>Channel Car&amp;d Preview</source>
      <translation>Channel Car&amp;d Preview</translation>
    </message>
    <message>
      <source>Display the channel card as it will be printed</source>
      <translation>Display the channel card as it will be printed</translation>
    </message>
    <message>
      <source>Channel Card Preview</source>
      <translation>Channel Card Preview</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>Cu&amp;t</translation>
    </message>
    <message>
      <source>Copy the selected cells and clear their channels</source>
      <translation>Copy the selected cells and clear their channels</translation>
    </message>
    <message>
      <source>Cut</source>
      <translation>Cut</translation>
    </message>
    <message>
      <source>Ctrl+X</source>
      <translation>Ctrl+X</translation>
    </message>
    <message>
      <source>Cop&amp;y</source>
      <translation>Cop&amp;y</translation>
    </message>
    <message>
      <source>Copy the selected cells as text for a spreadsheet</source>
      <translation>Copy the selected cells as text for a spreadsheet</translation>
    </message>
    <message>
      <source>Copy</source>
      <translation>Copy</translation>
    </message>
    <message>
      <source>Ctrl+C</source>
      <translation>Ctrl+C</translation>
    </message>
    <message>
      <source>P&amp;aste</source>
      <translation>P&amp;aste</translation>
    </message>
    <message>
      <source>Paste text from a spreadsheet or this program into the selected cells</source>
      <translation>Paste text from a spreadsheet or this program into the selected cells</translation>
    </message>
    <message>
      <source>Paste</source>
      <translation>Paste</translation>
    </message>
    <message>
      <source>Ctrl+V</source>
      <translation>Ctrl+V</translation>
    </message>
    <message>
      <source>&amp;Delete Channels</source>
      <translation>&amp;Delete Channels</translation>
    </message>
    <message>
      <source>Clear the selected channels</source>
      <translation>Clear the selected channels</translation>
    </message>
    <message>
      <source>Delete Channels</source>
      <translation>Delete Channels</translation>
    </message>
    <message>
      <source>Del</source>
      <translation>Del</translation>
    </message>
    <message>
      <source>&amp;Move Channel Up</source>
      <translation>&amp;Move Channel Up</translation>
    </message>
    <message>
      <source>Swap the current channel with the one above it</source>
      <translation>Swap the current channel with the one above it</translation>
    </message>
    <message>
      <source>Move Channel Up</source>
      <translation>Move Channel Up</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Up</translation>
    </message>
    <message>
      <source>Move Channel Do&amp;wn</source>
      <translation>Move Channel Do&amp;wn</translation>
    </message>
    <message>
      <source>Swap the current channel with the one below it</source>
      <translation>Swap the current channel with the one below it</translation>
    </message>
    <message>
      <source>Move Channel Down</source>
      <translation>Move Channel Down</translation>
    </message>
    <message>
      <source>Alt+Down</source>
      <translation>Alt+Down</translation>
    </message>
    <message>
      <source>&amp;Fill</source>
      <translation>&amp;Fill</translation>
    </message>
    <message>
      <source>Put the value being typed into every selected cell</source>
      <translation>Put the value being typed into every selected cell</translation>
    </message>
    <message>
      <source>Fill</source>
      <translation>Fill</translation>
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
      <translation>Navigation</translation>
    </message>
    <message>
      <source>Enter or Space opens the chosen editor.</source>
      <translation>Enter or Space opens the chosen editor.</translation>
    </message>
  </context>
  <context>
    <name>COptionalFeaturesDlg</name>
    <message>
      <source>Time-Out Timer</source>
      <translation>Time-Out Timer</translation>
    </message>
    <message>
      <source>TOT Pre-Alert</source>
      <translation>TOT Pre-Alert</translation>
    </message>
    <message>
      <source>Squelch Level</source>
      <translation>Squelch Level</translation>
    </message>
    <message>
      <source>Voice Annunciation</source>
      <translation>Voice Annunciation</translation>
    </message>
    <message>
      <source>Vox</source>
      <translation>Vox</translation>
    </message>
    <message>
      <source>Vox Gain Level</source>
      <translation>Vox Gain Level</translation>
    </message>
    <message>
      <source>Vox Delay Time</source>
      <translation>Vox Delay Time</translation>
    </message>
    <message>
      <source>PTT ID</source>
      <translation>PTT ID</translation>
    </message>
    <message>
      <source>ID Code</source>
      <translation>ID Code</translation>
    </message>
    <message>
      <source>Stun Code</source>
      <translation>Stun Code</translation>
    </message>
    <message>
      <source>Beep</source>
      <translation>Beep</translation>
    </message>
    <message>
      <source>Battery Saver</source>
      <translation>Battery Saver</translation>
    </message>
    <message>
      <source>Remove Stun Code</source>
      <translation>Remove Stun Code</translation>
    </message>
    <message>
      <source>Optional Features</source>
      <translation>Optional Features</translation>
    </message>
    <message>
      <source>%1 holds a character that cannot be stored (%2). Please delete it.</source>
      <translation>%1 holds a character that cannot be stored (%2). Please delete it.</translation>
    </message>
  </context>
  <context>
    <name>CPasswordDlg</name>
    <message>
      <source>Password</source>
      <translation>Password</translation>
    </message>
    <message>
      <source>User Password</source>
      <translation>User Password</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Change</source>
      <translation>Change</translation>
    </message>
    <message>
      <source>Query</source>
      <translation>Query</translation>
    </message>
    <message>
      <source>Change Password</source>
      <translation>Change Password</translation>
    </message>
    <message>
      <source>Query Password</source>
      <translation>Query Password</translation>
    </message>
  </context>
  <context>
    <name>CPortSettingDlg</name>
    <message>
      <source>Port Setting</source>
      <translation>Port Setting</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Connection Check...</source>
      <translation>Connection Check...</translation>
    </message>
    <message>
      <source>%1: the device does not answer</source>
      <translation>%1: the device does not answer</translation>
    </message>
    <message>
      <source>&amp;Other device:</source>
      <translation>&amp;Other device:</translation>
    </message>
    <message>
      <source>Other device</source>
      <translation>Other device</translation>
    </message>
    <message>
      <source>Serial devices present</source>
      <translation>Serial devices present</translation>
    </message>
    <message>
      <source>(no serial device found)</source>
      <translation>(no serial device found)</translation>
    </message>
    <message>
      <source>&amp;Path:</source>
      <translation>&amp;Path:</translation>
    </message>
    <message>
      <source>Device path</source>
      <translation>Device path</translation>
    </message>
  </context>
  <context>
    <name>CProcessDlg</name>
    <message>
      <source>Read Data</source>
      <translation>Read Data</translation>
    </message>
    <message>
      <source>Write Data</source>
      <translation>Write Data</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Backing up the radio's memory...</source>
      <translation>Backing up the radio's memory...</translation>
    </message>
    <message>
      <source>Reading back what was written...</source>
      <translation>Reading back what was written...</translation>
    </message>
    <message>
      <source>Reading...</source>
      <translation>Reading...</translation>
    </message>
    <message>
      <source>Writing...</source>
      <translation>Writing...</translation>
    </message>
    <message>
      <source>Document: %1</source>
      <translation>Document: %1</translation>
    </message>
    <message>
      <source>Port: %1</source>
      <translation>Port: %1</translation>
    </message>
    <message>
      <source>&amp;Verify after writing</source>
      <translation>&amp;Verify after writing</translation>
    </message>
    <message>
      <source>Verify after writing</source>
      <translation>Verify after writing</translation>
    </message>
    <message>
      <source>Read the radio back after this write and compare it with the document</source>
      <translation>Read the radio back after this write and compare it with the document</translation>
    </message>
  </context>
  <context>
    <name>CProductInfoDlg</name>
    <message>
      <source>Product Information</source>
      <translation>Product Information</translation>
    </message>
    <message>
      <source>Type Setting</source>
      <translation>Type Setting</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Field</source>
      <translation>Field</translation>
    </message>
  </context>
  <context>
    <name>CProgramApp</name>
    <message>
      <source>The settings could not be stored.</source>
      <translation>The settings could not be stored.</translation>
    </message>
    <message>
      <source>Name the document to print: VARNO /p FILE.dat</source>
      <translation>Name the document to print: VARNO /p FILE.dat</translation>
    </message>
  </context>
  <context>
    <name>CProgramDialog</name>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>CProgramDoc</name>
    <message>
      <source>Edit Cell</source>
      <translation>Edit Cell</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Read</translation>
    </message>
    <message>
      <source>Untitled</source>
      <translation>Untitled</translation>
    </message>
    <message>
      <source>Copy of %1</source>
      <translation>Copy of %1</translation>
    </message>
  </context>
  <context>
    <name>CProgramView</name>
    <message>
      <source>Channel table</source>
      <translation>Channel table</translation>
    </message>
    <message>
      <source>Arrow keys move between the cells; typing or F2 edits the current cell.</source>
      <translation>Arrow keys move between the cells; typing or F2 edits the current cell.</translation>
    </message>
    <message>
      <source>Type the frequency in MHz; Enter stores it.</source>
      <translation>Type the frequency in MHz; Enter stores it.</translation>
    </message>
    <message>
      <source>Choose a value; Enter stores it.</source>
      <translation>Choose a value; Enter stores it.</translation>
    </message>
    <message>
      <source>%1: clear the %2 channels %3?</source>
      <translation>%1: clear the %2 channels %3?</translation>
    </message>
    <message>
      <source>Cut</source>
      <translation>Cut</translation>
    </message>
    <message>
      <source>Delete Channels</source>
      <translation>Delete Channels</translation>
    </message>
    <message>
      <source>Paste</source>
      <translation>Paste</translation>
    </message>
    <message>
      <source>Move Channel Up</source>
      <translation>Move Channel Up</translation>
    </message>
    <message>
      <source>Move Channel Down</source>
      <translation>Move Channel Down</translation>
    </message>
    <message>
      <source>Fill</source>
      <translation>Fill</translation>
    </message>
  </context>
  <context>
    <name>CScanInfoDlg</name>
    <message>
      <source>Scan Infomation</source>
      <translation>Scan Infomation</translation>
    </message>
    <message>
      <source>Priority</source>
      <translation>Priority</translation>
    </message>
    <message>
      <source>Priority Channel</source>
      <translation>Priority Channel</translation>
    </message>
    <message>
      <source>Look Back Time A</source>
      <translation>Look Back Time A</translation>
    </message>
    <message>
      <source>Look Back Time B</source>
      <translation>Look Back Time B</translation>
    </message>
    <message>
      <source>Revert Channel</source>
      <translation>Revert Channel</translation>
    </message>
    <message>
      <source>Dropout Delay Time</source>
      <translation>Dropout Delay Time</translation>
    </message>
    <message>
      <source>Tx Dwell Time</source>
      <translation>Tx Dwell Time</translation>
    </message>
    <message>
      <source>Scan Information</source>
      <translation>Scan Information</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1: %2</translation>
    </message>
  </context>
  <context>
    <name>CTransferController</name>
    <message>
      <source>Another transfer is using the radio port. Wait for it to end.</source>
      <translation>Another transfer is using the radio port. Wait for it to end.</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>The radio now holds the document. What it held before is kept in
%1</source>
      <translation>The radio now holds the document. What it held before is kept in
%1</translation>
    </message>
    <message>
      <source>The read-back matches the document.</source>
      <translation>The read-back matches the document.</translation>
    </message>
    <message>
      <source>What the radio held before the write is kept in
%1</source>
      <translation>What the radio held before the write is kept in
%1</translation>
    </message>
    <message>
      <source>Close the open dialog before the transfer starts.</source>
      <translation>Close the open dialog before the transfer starts.</translation>
    </message>
    <message>
      <source>Read from %1: %2 channels, %3</source>
      <translation>Read from %1: %2 channels, %3</translation>
    </message>
    <message>
      <source>Written to %1: %2 channels, %3</source>
      <translation>Written to %1: %2 channels, %3</translation>
    </message>
    <message>
      <source>Read from %1: 1 channel, %2</source>
      <translation>Read from %1: 1 channel, %2</translation>
    </message>
    <message>
      <source>Written to %1: 1 channel, %2</source>
      <translation>Written to %1: 1 channel, %2</translation>
    </message>
  </context>
  <context>
    <name>DocumentCommands</name>
    <message>
      <source>Channel lists (*.csv);;All files (*)</source>
      <translation>Channel lists (*.csv);;All files (*)</translation>
    </message>
    <message>
      <source>Channel table of this program (*.csv)</source>
      <translation>Channel table of this program (*.csv)</translation>
    </message>
    <message>
      <source>Multi-radio channel list (*.csv)</source>
      <translation>Multi-radio channel list (*.csv)</translation>
    </message>
    <message>
      <source>Import Channels</source>
      <translation>Import Channels</translation>
    </message>
    <message>
      <source>Failed to read the channel list.</source>
      <translation>Failed to read the channel list.</translation>
    </message>
    <message>
      <source>This file is no channel list this program can read.</source>
      <translation>This file is no channel list this program can read.</translation>
    </message>
    <message>
      <source>Export Channels</source>
      <translation>Export Channels</translation>
    </message>
    <message>
      <source>Failed to export the channels.</source>
      <translation>Failed to export the channels.</translation>
    </message>
    <message>
      <source>Compare With File</source>
      <translation>Compare With File</translation>
    </message>
    <message>
      <source>Failed to open document.</source>
      <translation>Failed to open document.</translation>
    </message>
    <message>
      <source>This document</source>
      <translation>This document</translation>
    </message>
  </context>
  <context>
    <name>Print</name>
    <message>
      <source>Save as PDF</source>
      <translation>Save as PDF</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
      <source>Cannot save %1:
%2</source>
      <translation>Cannot save %1:
%2</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>The printer could not be started. Choose another printer or print to a file.</source>
      <translation>The printer could not be started. Choose another printer or print to a file.</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>Print Preview</translation>
    </message>
    <message>
      <source>Save the pages as a PDF file (Ctrl+S)</source>
      <translation>Save the pages as a PDF file (Ctrl+S)</translation>
    </message>
    <message>
      <source>Print Setup</source>
      <translation>Print Setup</translation>
    </message>
    <message>
      <source>There is no printer to print to. Install a printer, or print to a PDF file from the File menu.</source>
      <translation>There is no printer to print to. Install a printer, or print to a PDF file from the File menu.</translation>
    </message>
    <message>
      <source>There is no printer named "%1".</source>
      <translation>There is no printer named "%1".</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pages</translation>
    </message>
    <message>
      <source>Page number</source>
      <translation>Page number</translation>
    </message>
    <message>
      <source>Print Channel Card</source>
      <translation>Print Channel Card</translation>
    </message>
    <message>
      <source>Channel Card Preview</source>
      <translation>Channel Card Preview</translation>
    </message>
  </context>
  <context>
    <name>WriteOptions</name>
    <message>
      <source>%1 has no channel in use: writing it clears every channel of the radio.
Write it anyway?</source>
      <translation>%1 has no channel in use: writing it clears every channel of the radio.
Write it anyway?</translation>
    </message>
    <message>
      <source>No file manager could show the folder. The radio backups are kept in:
%1</source>
      <translation>No file manager could show the folder. The radio backups are kept in:
%1</translation>
    </message>
    <message>
      <source>The backups folder cannot be created:
%1</source>
      <translation>The backups folder cannot be created:
%1</translation>
    </message>
    <message>
      <source>The document is for %1, but the radio on %2 is for %3.
A document of another band can leave the radio unable to transmit or receive.

Write it anyway?</source>
      <translation>The document is for %1, but the radio on %2 is for %3.
A document of another band can leave the radio unable to transmit or receive.

Write it anyway?</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Yes</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Yes</translation>
    </message>
    <message>
      <source>No</source>
      <translation>No</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;No</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Close</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Save</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Apply</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Help</translation>
    </message>
  </context>
</TS>