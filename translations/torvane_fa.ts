<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>ChannelTools</name>
    <message>
        <source>No satellite slot is free for %1 at %2 (%3).
Choose the satellite it replaces: its name and position change, its transponders and services stay.</source>
        <extracomment>%1 the satellite&apos;s name in the SatcoDX file, %2 its position (&quot;19.2E&quot;), %3 the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SatcoDX file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import SatcoDX</source>
        <extracomment>The name of the undo step.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize</source>
        <extracomment>The name of the undo step of the transponder optimiser.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DldFileCommands</name>
    <message>
        <source>The open file has changes that are not saved.
Save them before another file replaces it?</source>
        <extracomment>Asked with Save, Discard and Cancel before another file is opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Undo</source>
        <extracomment>The Undo command when there is nothing to undo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The Redo command when there is nothing to redo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 names the step, as the page that made it calls it (&quot;Service Name&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 names the step, as the page that made it calls it (&quot;Service Name&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>The name of an undo step of changes that were not recorded as they were made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentIO</name>
    <message>
        <source>Save File Error: the database is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a receiver data file: the file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Not a receiver data file: it has only %n bytes, too few for byte 60 that names the kind of file.</source>
        <extracomment>Byte 60 of the file&apos;s head names its kind: 17 a data file, 4 a default file.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not a receiver data file: byte 60 holds %1; a data file has 17 there, a default file 4.</source>
        <extracomment>%1 is the byte as a number (&quot;101 (0x65, &apos;e&apos;)&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a default file (byte 60 holds 4); Open Data opens data files (17). Use Open Default.</source>
        <extracomment>&quot;Open Data&quot; and &quot;Open Default&quot; are the items of the File &gt; Open menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a data file (byte 60 holds 17); Open Default opens default files (4). Use Open Data.</source>
        <extracomment>&quot;Open Data&quot; and &quot;Open Default&quot; are the items of the File &gt; Open menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>terrestrial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same service: %1 (SID %2, %3)</source>
        <extracomment>A group of duplicates: %1 the service name, %2 its service ID, %3 the satellite name or &quot;terrestrial&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same name: %1 (%2)</source>
        <extracomment>A group of duplicates: %1 the service name, %2 the satellite name or &quot;terrestrial&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <extracomment>A terrestrial frequency.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2. The checked services are deleted.</source>
        <extracomment>%1 and %2 are the two counts that follow (&quot;3 groups of the same service&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n groups of the same service</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups of the same name</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column head: the service&apos;s place in the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <extracomment>Column head: the service ID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the same names too (keep the first of each)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>change</source>
        <extracomment>The name of an undo step of changes that were not recorded as they were made (&quot;Undo change&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoriteGridModel</name>
    <message>
        <source>ProNo</source>
        <extracomment>Head of the column of program numbers: the service&apos;s place in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoritePage</name>
    <message>
        <source>      Service    List</source>
        <extracomment>Head of a list of services; the spaces place it in its column and may be changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Drag&amp;Drop to set the language.</source>
        <extracomment>Status bar hint; the &amp; is a plain ampersand, not a shortcut key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Drag&amp;Drop to set the favorite.</source>
        <extracomment>Status bar hint; the &amp; is a plain ampersand, not a shortcut key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Favorite</source>
        <extracomment>Tool tip: shows the next four favorite groups</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite name</source>
        <extracomment>Shown in a favorite group&apos;s name field before a file is open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>Context menu item: takes the services out of the favorite group</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Others</source>
        <extracomment>Inverts the marks of the group&apos;s services</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current favorite table is full!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevice %1 is already in list and will not be added.</source>
        <extracomment>Notice when a dropped service is already in the favorite group; %1 is its name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormFind</name>
    <message>
        <source>Index</source>
        <extracomment>Head of the column of the found services&apos; numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Service    List</source>
        <extracomment>Head of a list of services; the spaces place it in its column and may be changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Service Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormMove</name>
    <message>
        <source>Service Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service move to :</source>
        <extracomment>Label of the field for the place in the list (a number) the services move to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>Button: moves the services</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(area: 1 ~ %1)</source>
        <extracomment>The places in the list a service can move to: from 1 to %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPrintout</name>
    <message>
        <source>#</source>
        <extracomment>Column head of the printed list: the service&apos;s number in the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column head of the printed list: TV or radio (a narrow column).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <extracomment>Column head of the printed list: the service ID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>Column head of the printed list: the video PID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Column head of the printed list: the audio PID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <extracomment>Column head of the printed list: the PCR PID.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <extracomment>A terrestrial frequency.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>A flag of a service in the printed list: the receiver asks for the PIN.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>A flag of a service in the printed list: zapping passes it by.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <extracomment>A flag of a service in the printed list: a high-definition service.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrestrial services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services without a satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite %1 (%2)</source>
        <extracomment>%1 the satellite&apos;s name, %2 its position (&quot;19.2E&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite group %1 %2</source>
        <extracomment>%1 the group&apos;s number, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The title of a table that began on an earlier page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListToolCommands</name>
    <message>
        <source>Apply Reference Order...</source>
        <extracomment>Puts the services into the order of a reference list (another file).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service lists</source>
        <extracomment>A file type of the file dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Reference Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: choose a file ending in .csv, .json, .html or .pdf; the type follows from it.</source>
        <extracomment>%1 is the path of the chosen file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver data files</source>
        <extracomment>File types of the file dialog: .dld files, the backups of replaced .dld files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before: %1
After:  the open document (%2)

</source>
        <extracomment>The head of the comparison report: %1 is the path of the other file, %2 the name of the open one. The report below it is in a fixed-pitch font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message>
        <source>Invalid data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file already exists, are you sure to cover it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: file not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: blank file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: CRC error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: partition number wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: create temp File error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loading, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputting SatcoDX file, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error: at most 255 filescan be opened at one time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saving, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved, exit and ignore the modification?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database is full, can not append any more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No select Antenna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No select Transponder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No select Provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Longitude is Invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be careful: all information and all services belongingto the transponder will be erased and can not be restored,are you sure to execute it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max number of Program every Transponder is 120,So Program can not be added on this Transponder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Frequency is Invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Symbolrate is Invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Channel NO is Invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid PID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be careful: all information of the servicewill be erased and can not be restored,are you sure to execute it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Settings(Upgrade Data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Settings(Upgrade Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Settings(Downloading Data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Settings(Downloading Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageBase</name>
    <message>
        <source>Go to Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to CASystem</source>
        <extracomment>Go to the page of conditional access systems</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Antenna</source>
        <extracomment>Go to the Satellite page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Favorite</source>
        <extracomment>Tab caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Setvice</source>
        <extracomment>Tab caption for a default-settings file whose groups are language groups (&quot;Setvice&quot;: the receiver&apos;s spelling of &quot;Service&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Setvice</source>
        <extracomment>Tab caption for a default-settings file (&quot;Setvice&quot;: the receiver&apos;s spelling of &quot;Service&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProviderPage</name>
    <message>
        <source>Provider name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASystem Name</source>
        <extracomment>Tool tip: the name of the conditional-access system (CASystem)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtListToolDialogs</name>
    <message>
        <source>Apply Reference Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the services into the order of %1.
Services it lists come first, the others follow in their current order.</source>
        <extracomment>%1 is the name of the reference file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the services the reference does not list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the reference&apos;s favorite groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the reference&apos;s lock and skip flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference lists no favorite groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference lists no lock and skip flags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Title of a message box that asks a question.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of a message box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacedFileBackups</name>
    <message>
        <source>The file to be replaced could not be kept as %1: %2. Nothing was written.</source>
        <extracomment>%1 is the path of the backup, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatelliteChoices</name>
    <message>
        <source>Uni(9750/10600)</source>
        <comment>LNB type: universal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uni(9750/10750)</source>
        <comment>LNB type: universal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LowBand(9750)</source>
        <comment>LNB type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HighBand(10600)</source>
        <comment>LNB type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Cable L</source>
        <comment>LNB type: single-cable, low</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Cable H</source>
        <comment>LNB type: single-cable, high</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Band(5150)</source>
        <comment>LNB type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ku(10000/10450)</source>
        <comment>LNB type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ku-Band(11300)</source>
        <comment>LNB type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User(5150)</source>
        <comment>LNB type: a frequency of the user&apos;s</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uni.(9750/10600)</source>
        <comment>LNB type: universal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uni.(9750/10750)</source>
        <comment>LNB type: universal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>22 kHz tone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqC A</source>
        <comment>DiSEqC port (the receiver&apos;s spelling)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqC B</source>
        <comment>DiSEqC port (the receiver&apos;s spelling)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqC C</source>
        <comment>DiSEqC port (the receiver&apos;s spelling)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqC D</source>
        <comment>DiSEqC port (the receiver&apos;s spelling)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISEqC1.2</source>
        <comment>motor protocol, usually kept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USALS</source>
        <comment>motor protocol, usually kept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User(%1)</source>
        <extracomment>LNB type: a frequency of the user&apos;s; %1 is the frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatelliteGridModel</name>
    <message>
        <source>Index</source>
        <extracomment>Column head: the satellite&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LONG.</source>
        <extracomment>Column head: longitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna.Name</source>
        <extracomment>Column head: the satellite&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>Column head: the 22 kHz tone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12V</source>
        <extracomment>Column head: the 12 V output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Column head: the LNB power</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <extracomment>Column head: the dish motor</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatellitePage</name>
    <message>
        <source>Next (%1/%2)</source>
        <extracomment>The button that shows the next of a satellite&apos;s three auto-scan transponders; %1 is the transponder shown, %2 how many there are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous (%1/%2)</source>
        <extracomment>The button that goes back to the first auto-scan transponder; %1 is the transponder shown (the last), %2 how many there are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show active satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>Tool tip: the 22 kHz tone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12V</source>
        <extracomment>Tool tip: the 12 V output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>Tool tip: the LNB power</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <extracomment>Tool tip: the dish motor</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Label: the satellite&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long.</source>
        <extracomment>Label: longitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <extracomment>Label of the LNB frequency of the user&apos;s</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan Transponder Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan Transponder Symbolrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan Transponder Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Auto Scan Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-scan transponder:   Freq MHz</source>
        <extracomment>Label: the row of one of the satellite&apos;s auto-scan transponders, then its frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sym kS/s</source>
        <extracomment>Label: symbol rate in kilosymbols per second</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <extracomment>Label: polarity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Change</source>
        <extracomment>Undo step: a dish setting of a satellite changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all satellites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceGridModel</name>
    <message>
        <source>NO Provider</source>
        <extracomment>Provider column of a service without a provider</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO TP</source>
        <extracomment>Transponder column of a service without a transponder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProNo</source>
        <extracomment>Head of the column of program numbers: the service&apos;s place in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fav%1</source>
        <extracomment>Head of the column of favorite group %1 (01 to 32)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>Head of the column of service IDs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>OUT HDChannel</source>
        <extracomment>Switch of the service list: back to all services (the list shows only the HD ones)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO HDChannel</source>
        <extracomment>Switch of the service list: show only the HD services</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT FAVEdit</source>
        <extracomment>Switch of the service grid: back to the service columns (it shows the favorite groups)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO FAVEdit</source>
        <extracomment>Switch of the service grid: show a column for each favorite group, to tick them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Blank], Please Select.</source>
        <extracomment>Shown in the transponder or provider chooser when the service has none</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Service</source>
        <extracomment>Shown in the name field when the list has no service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Service flag switch: the receiver asks for the PIN before showing the service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Service flag switch: the receiver&apos;s channel keys pass over the service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled</source>
        <extracomment>Service flag switch: the service is encrypted
----------
Context menu item: the service is encrypted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <extracomment>Service flag switch: high definition</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite /Programe switch</source>
        <extracomment>Tool tip of the button that switches the grid between the service columns and the 32 favorite group columns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD / All Service switch</source>
        <extracomment>Tool tip of the button that lists only the HD services or all</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHZ</source>
        <extracomment>Channel bandwidth of a terrestrial transponder (6, 7 or 8)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel.NO</source>
        <extracomment>Hint of the terrestrial channel number field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9/10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>FEC</comment>
        <extracomment>FEC code rate chosen by the receiver</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <extracomment>Polarisation of a satellite transponder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <extracomment>Polarisation of a satellite transponder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S1</source>
        <extracomment>Name of a broadcast standard (the modulation); usually kept as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S2</source>
        <extracomment>Name of a broadcast standard (the modulation); usually kept as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <extracomment>Short label: the service ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP</source>
        <extracomment>Short label: the service&apos;s transponder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW</source>
        <extracomment>Short label: the transponder&apos;s bandwidth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq kHz</source>
        <extracomment>Short label: the terrestrial frequency, in kHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch</source>
        <extracomment>Short label: the terrestrial channel number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq MHz</source>
        <extracomment>Short label: the satellite frequency, in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <extracomment>Short label: the polarisation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sym kS/s</source>
        <extracomment>Short label: the symbol rate, in kilosymbols per second</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod</source>
        <extracomment>Short label: the modulation (DVB-S1 or DVB-S2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProNo</source>
        <extracomment>Head of the column of program numbers: the service&apos;s place in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prog No In list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <extracomment>Menu of the 32 favorite groups</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Others</source>
        <extracomment>Inverts the marks: the marked services lose theirs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Provider</source>
        <extracomment>Marks the services of the current service&apos;s provider</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <extracomment>Marks the services of the current service&apos;s satellite</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Sort order: the services&apos; order in the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha Sort</source>
        <extracomment>Sort order: by name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Sort</source>
        <extracomment>Sort order: by satellite</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coulden&apos;t input anything here!!</source>
        <extracomment>Notice when a key is typed into a box that only offers choices</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Name</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID Edit</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Edit</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Satellite</source>
        <extracomment>Item of the satellite chooser: the services of every satellite</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current favorite table is full!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Services</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Services</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES   Locked</source>
        <extracomment>Context menu item: the service is locked (a click unlocks it)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO    Locked</source>
        <extracomment>Context menu item: the service is not locked (a click locks it)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES   Skip</source>
        <extracomment>Context menu item: the receiver skips the service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO    Skip</source>
        <extracomment>Context menu item: the receiver does not skip the service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Context menu item: the service is free to air</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES   HD</source>
        <extracomment>Context menu item: the service is marked HD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO    HD</source>
        <extracomment>Context menu item: the service is not marked HD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES    %1</source>
        <extracomment>Favorite menu item: the service is in the favorite group %1 (its name from the file)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO     %1</source>
        <extracomment>Favorite menu item: the service is not in the favorite group %1 (its name from the file)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Service</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Service</source>
        <comment>undo step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System Setting</source>
        <extracomment>Undo step: a setting of the System page changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level%1</source>
        <extracomment>A brightness, contrast or saturation level; %1 is its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT</source>
        <extracomment>The time zone of Greenwich</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT%1%2:%3</source>
        <extracomment>A time zone: %1 is the sign (+ or -), %2 the hours and %3 the minutes (GMT+05:30)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Priority :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby</source>
        <extracomment>Audio priority: the Dolby sound track first (a brand name, usually kept)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Audio priority: the sound track in the audio language first</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDV Language :</source>
        <extracomment>The language of the programme guide (EPG; &quot;EDV&quot; is the receiver&apos;s spelling)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teletext Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle Display :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>Automatic, as the receiver&apos;s menu writes it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Lock :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Censorshlp Class :</source>
        <extracomment>The age class of programmes the receiver shows unlocked (&quot;Censorshlp&quot; is the receiver&apos;s spelling of &quot;Censorship&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <extracomment>Censorship class: no programme locked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All</source>
        <extracomment>Censorship class: every programme locked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Time Control :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Start Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow End Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A / V Control</source>
        <extracomment>Audio and video settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV-SCART :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <extracomment>The video signal on the SCART socket; the names of signals, usually kept</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CVBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCR-SCART :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Ratio :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 : 9 Full</source>
        <extracomment>Screen ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4 : 3 Full</source>
        <extracomment>Screen ratio (the receiver&apos;s menu starts it with a blank)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 : 9 Letter Box</source>
        <extracomment>Screen ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 : 3 Letter Box</source>
        <extracomment>Screen ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Standard :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <extracomment>TV standard: the names of standards, usually kept (&quot;1080l&quot; is the receiver&apos;s spelling of 1080i)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720P_50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720P_60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080l_50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080l_60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Brightness :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Contrast :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Saturation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YPbPr Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPDIF</source>
        <extracomment>The digital audio output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCM</source>
        <extracomment>Digital audio output: plain PCM sound (usually kept)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake Up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake Up Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Update</source>
        <extracomment>The receiver sets its clock from the broadcast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF Setting</source>
        <extracomment>The settings of the receiver&apos;s RF modulator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH %1</source>
        <extracomment>A UHF channel; %1 is its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF Channel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D/K 6.5 MHz</source>
        <extracomment>The modulator&apos;s TV system and sound carrier; the names of systems, usually kept</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B/G 5.5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I 6.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M 4.5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF Frequency Offset :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Install Switch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Info Switch :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Show Mode :</source>
        <extracomment>What the receiver&apos;s front panel display shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No</source>
        <extracomment>Front panel display: the channel number, or the time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>How long the banner stays; %1 is a number of seconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner Display Teme :</source>
        <extracomment>How long the banner stays on the screen (&quot;Teme&quot; is the receiver&apos;s spelling of &quot;Time&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Transparency :</source>
        <extracomment>The transparency of the receiver&apos;s on-screen menus</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Switch Mode :</source>
        <extracomment>What the screen shows while the receiver changes the service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>Service switch: a black screen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In / Out</source>
        <extracomment>Service switch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbank</source>
        <extracomment>Service switch: the last picture stays (&quot;Unbank&quot; is the receiver&apos;s spelling of &quot;Unblank&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RC 1</source>
        <extracomment>The remote control codes the receiver answers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RC 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RC 1&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The page of the serial port settings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM :</source>
        <extracomment>The serial port, as the receiver&apos;s tools name it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM %1</source>
        <extracomment>A serial port by its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrates :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[bps]</source>
        <extracomment>The line speed of the serial port, in bits per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will be displayed when upgrade running?</source>
        <extracomment>Whether this dialog is shown before an upload from the receiver starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will be displayed when download running?</source>
        <extracomment>Whether this dialog is shown before a download to the receiver starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a backup of the replaced file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The window speaks the language of the system.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect when Torvane starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports on this computer: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports on this computer: %1</source>
        <extracomment>%1 lists the device names of the serial ports (&quot;/dev/ttyS0, /dev/ttyUSB0&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormSelectSat</name>
    <message>
        <source>FormSelectSat</source>
        <extracomment>Title of the dialog that chooses the satellite a SatcoDX file replaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormUpgrade</name>
    <message>
        <source>FormUpgrade</source>
        <extracomment>Title of the transfer window until a transfer names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM:</source>
        <extracomment>The serial port; its field shows the port&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM %1</source>
        <extracomment>A serial port by its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[bps]</source>
        <extracomment>The line speed of the serial port, in bits per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonce State:</source>
        <extracomment>The field that shows what the transfer is doing now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSDIAppForm</name>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>Status bar after an undo; %1 names the step (&quot;Service Name&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Status bar after a redo; %1 names the step (&quot;Service Name&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Data</source>
        <extracomment>Data and Default are the receiver&apos;s two kinds of file: its channel list, and the list it returns to on a factory reset.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Others</source>
        <extracomment>Selects the services that are not selected, and unselects the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Sort order: the order of the services in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha Sort</source>
        <extracomment>Sort order: by service name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Sort</source>
        <extracomment>Sort order: by satellite.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASystem</source>
        <extracomment>The page of the conditional access systems.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <extracomment>The Satellite page (the receiver calls a satellite an antenna).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The page of the receiver&apos;s system settings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRD</source>
        <extracomment>The receiver (&quot;integrated receiver decoder&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload from receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download to receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade data</source>
        <extracomment>Receives the receiver&apos;s data file (an upload from the receiver).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade default</source>
        <extracomment>Receives the receiver&apos;s default file (an upload from the receiver).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The name of the tool bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SatcoDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input SatcoDX  file (*.sdx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter on a narrow button: Satellite.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a narrow button: Terrestrial.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrestrial Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>One letter on a narrow button: Cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <extracomment>The page of the HD services.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransponderChoices</name>
    <message>
        <source>Horizontal</source>
        <comment>polarity</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>polarity</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>polarity</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <comment>polarity: short for Horizontal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <comment>polarity: short for Vertical</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/3</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4/5</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5/6</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/8</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/9</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9/10</source>
        <comment>FEC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 MHz</source>
        <comment>terrestrial bandwidth</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 MHz</source>
        <comment>terrestrial bandwidth</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 MHz</source>
        <comment>terrestrial bandwidth</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S1</source>
        <comment>modulation: the name of the standard, usually kept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S2</source>
        <comment>modulation: the name of the standard, usually kept</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransponderGridModel</name>
    <message>
        <source>TP.NO</source>
        <extracomment>Column head: the transponder&apos;s number in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column head: frequency</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <extracomment>Column head: polarity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sym</source>
        <extracomment>Column head: symbol rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Index</source>
        <extracomment>Column head: the number of the transponder&apos;s satellite</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH.Num</source>
        <extracomment>Column head: channel number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Mode</source>
        <extracomment>Column head: bandwidth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  MHz</source>
        <extracomment>A grid cell: %1 is a frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransponderPage</name>
    <message>
        <source>Antenna</source>
        <extracomment>The satellite chooser&apos;s caption before a file is open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TpIsS2</source>
        <extracomment>Tool tip of the modulation box: whether the transponder sends DVB-S2 (the receiver&apos;s field name)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chnnel.NO</source>
        <extracomment>Tool tip: the terrestrial channel number (&quot;Chnnel&quot; is the receiver&apos;s spelling of &quot;Channel&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <extracomment>Label: polarity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq MHz</source>
        <extracomment>Label: frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sym kS/s</source>
        <extracomment>Label: symbol rate in kilosymbols per second</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod</source>
        <extracomment>Label: modulation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW</source>
        <extracomment>Label: bandwidth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq kHz</source>
        <extracomment>Label: frequency in kHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch</source>
        <extracomment>Label: channel number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [Blank], Please select.</source>
        <extracomment>The satellite chooser&apos;s caption while no satellite is chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide all empty transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Marks every transponder shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <extracomment>Clears the marks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Others</source>
        <extracomment>Turns every mark over</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Antenna</source>
        <extracomment>Marks the transponders of the satellite of the row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coulden&apos;t input anything here!!</source>
        <extracomment>The receiver&apos;s own words (with its spelling): the box takes no typing, only a choice</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity:    %1</source>
        <extracomment>%1 is the polarity (Horizontal, Vertical or Auto)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC:    %1</source>
        <extracomment>%1 is the FEC (Auto, 1/2, 2/3 ...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Width:  [%1]</source>
        <extracomment>%1 is the bandwidth (6 MHz, 7 MHz or 8 MHz)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:  [%1] MHz</source>
        <extracomment>%1 is the frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder table is full!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Transponders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTransponderCommand</name>
    <message>
        <source>Update Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder lists (satellites.xml, terrestrial.xml)</source>
        <extracomment>A file type of the file dialog; satellites.xml and terrestrial.xml are file names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file lists no region.</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file lists no satellite.</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTransponderDialog</name>
    <message>
        <source>not added: %1</source>
        <extracomment>The Changes column of a satellite that cannot be added; %1 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <extracomment>Transponders whose tuning data the update changes.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <extracomment>Transponders the update adds.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Transponders the list has and the source no longer lists.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Transponders the update cannot add.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>The Changes column when the update changes nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The &quot;In the list&quot; column of a satellite the channel list does not have yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>%1 the source&apos;s file name, %2 its regions or satellites, %3 its transponders (&quot;satellites.xml: 200 satellites, 4000 transponders.&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n regions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regions (check the one to take):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Satellites (checked ones are updated or added):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the list</source>
        <extracomment>Column head: the satellite of the channel list that the row updates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view of the current row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MHz</source>
        <extracomment>The unit after the tolerance&apos;s number; keep the space before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move gone transponders with their services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include DVB-T&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the region to take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this region to update the terrestrial list from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the channel list. Check it to add it as a new satellite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked: satellite %1 &quot;%2&quot; stays as it is.</source>
        <extracomment>%1 the satellite&apos;s number in the channel list, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Receiver data files</source>
        <extracomment>A file type of the file dialogs: the receiver&apos;s channel files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <extracomment>Title of the save dialog (and of the upload&apos;s, which names the file to receive).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
