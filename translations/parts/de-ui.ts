<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../src/help/AboutDialog.cpp" line="+16"/>
        <source>About Tessavar</source>
        <translation>Über Tessavar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Copy diagnostic information</source>
        <translation>Diagnoseinformationen kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied to the clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>AboutText</name>
    <message>
        <location filename="../../src/help/AboutText.cpp" line="+21"/>
        <source>see the LICENSE file</source>
        <translation>siehe die Datei LICENSE</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no controller connected</source>
        <translation>kein Regler verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>connected, not identified yet</source>
        <translation>verbunden, noch nicht erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>model %1, serial number %2, version %3</source>
        <translation>Modell %1, Seriennummer %2, Version %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>set, but not a server URL Tessavar can use</source>
        <extracomment>The records server setting, when it holds something else than a server&apos;s address.</extracomment>
        <translation>gesetzt, aber keine Server-URL, die Tessavar verwenden kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none: the records stay on this PC</source>
        <translation>keiner: die Gerätedatenbank bleibt auf diesem PC</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Qt %1 on %2</source>
        <extracomment>%1 is the Qt version, %2 the operating system.</extracomment>
        <translation>Qt %1 unter %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built</source>
        <extracomment>The date the program was built.</extracomment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running on</source>
        <extracomment>The Qt version and the operating system.</extracomment>
        <translation>Läuft unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller</source>
        <translation>Regler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Records store</source>
        <translation>Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records server</source>
        <extracomment>The server the records are shared through.</extracomment>
        <translation>Server der Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application data and logs</source>
        <translation>Programmdaten und Protokolle</translation>
    </message>
</context>
<context>
    <name>AccessibleReadout</name>
    <message>
        <location filename="../../src/ui/common/AccessibleReadout.cpp" line="+111"/>
        <source>no reading</source>
        <extracomment>What a screen reader tells of a box that shows no value (&quot;---&quot;).</extracomment>
        <translation>kein Messwert</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <location filename="../../src/ui/main/Banner.cpp" line="+19"/>
        <source>Tampere, Finland</source>
        <extracomment>The maker&apos;s town and country, on the banner of the main window.</extracomment>
        <translation>Tampere, Finnland</translation>
    </message>
</context>
<context>
    <name>ChartFrame</name>
    <message>
        <location filename="../../src/chart/ChartFrame.cpp" line="+98"/>
        <source>Time</source>
        <extracomment>The title of the charts&apos; time axis.</extracomment>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/ui/main/ControlPanel.cpp" line="+14"/>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings</source>
        <extracomment>The title of the messages of a calibration: the controller&apos;s settings.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit SN</source>
        <extracomment>The title of the messages of writing a new serial number (SN).</extracomment>
        <translation>Seriennummer ändern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SP Zero</source>
        <translation>Nullpunkt Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SP Span</source>
        <translation>Spanne Sollwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PV Zero</source>
        <translation>Nullpunkt Istwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV Span</source>
        <translation>Spanne Istwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level Zero</source>
        <translation>Nullpunkt Ölstand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level Span</source>
        <translation>Spanne Ölstand</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Stop</source>
        <extracomment>A narrow button of the main window. Scan polls the controller, Stop ends the polling: both under the same Alt key.</extracomment>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Scan</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit &amp;Monitor</source>
        <extracomment>A narrow button of the main window. Monitor polls SP, PV and error only; its exit shares its Alt key.</extracomment>
        <translation>&amp;Monitor beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit Co&amp;ntrol</source>
        <extracomment>A narrow button of the main window. Remote control: the PC gives the set point; its exit shares its Alt key.</extracomment>
        <translation>&amp;Fernst. beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Co&amp;ntrol</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit &amp;Calibrate</source>
        <extracomment>A narrow button of the main window: enters or leaves calibration, under the same Alt key.</extracomment>
        <translation>&amp;Kalibr. beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected</source>
        <extracomment>A narrow label of the main window: whether a controller answers.</extracomment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibrate %1 of %2?</source>
        <extracomment>%1 is what is calibrated (&quot;SP Zero&quot;), %2 the controller (&quot;EHA4-210315 A137&quot;).</extracomment>
        <translation>%1 an %2 kalibrieren?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write the serial number %1 to %2?</source>
        <translation>Die Seriennummer %1 in %2 schreiben?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>USB Port: %1</source>
        <extracomment>%1 is the port: a number or a device path.</extracomment>
        <translation>USB-Anschluss: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USB Port: Not Found</source>
        <translation>USB-Anschluss: nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>USB Port: Not Found (%1 does not answer)</source>
        <extracomment>%1 is the port tried: a number or a device path.</extracomment>
        <translation>USB-Anschluss: %1 antwortet nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1 is absent)</source>
        <translation>USB-Anschluss: %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1 is in use)</source>
        <translation>USB-Anschluss: %1 ist belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1: access denied)</source>
        <translation>USB-Anschluss: %1, kein Zugriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Port: Not Found (%1: not a serial port)</source>
        <translation>USB-Anschluss: %1 ist nicht seriell</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>USB Port: Not Found (%1 cannot be opened)</source>
        <translation>USB-Anschluss: %1 nicht zu öffnen</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Remote Control Mode ON</source>
        <translation>Fernsteuerung EIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote Control failed</source>
        <translation>Fernsteuerung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remote Control Mode OFF</source>
        <translation>Fernsteuerung AUS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main Control failed</source>
        <translation>Rückgabe der Steuerung an den Regler fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid Serial Number</source>
        <translation>Ungültige Seriennummer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Number Modified</source>
        <translation>Seriennummer geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification Failed</source>
        <translation>Änderung fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../src/ui/main/ControlPanel.h" line="+34"/>
        <source>USB Port:</source>
        <translation>USB-Anschluss:</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../../src/ui/main/DemoWindow.cpp" line="+9"/>
        <source>Tessavar Demo — simulated controller</source>
        <translation>Tessavar Demo — simulierter Regler</translation>
    </message>
</context>
<context>
    <name>DialWidget</name>
    <message>
        <location filename="../../src/ui/main/DialWidget.cpp" line="+27"/>
        <source>Remote set point</source>
        <translation>Sollwert vom PC</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <location filename="../../src/help/HelpMenu.cpp" line="+12"/>
        <source>About Tessavar</source>
        <translation>Über Tessavar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy diagnostic information</source>
        <translation>Diagnoseinformationen kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using Tessavar</source>
        <extracomment>Opens the help on using the program.</extracomment>
        <translation>Arbeiten mit Tessavar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../src/help/HelpWindow.cpp" line="+37"/>
        <source>Using Tessavar</source>
        <translation>Arbeiten mit Tessavar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The README built into this program has no section &quot;%1&quot;.</source>
        <extracomment>%1 is the title of the README&apos;s section, which stays in English.</extracomment>
        <translation>Die in dieses Programm eingebaute README hat keinen Abschnitt „%1“.</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <location filename="../../src/ui/common/NoticeBox.cpp" line="+18"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reason for the change (optional)</source>
        <extracomment>Shown in the empty box under a question before a change to the controller.</extracomment>
        <translation>Grund der Änderung (optional)</translation>
    </message>
</context>
<context>
    <name>TrendChartWidget</name>
    <message>
        <location filename="../../src/ui/main/TrendChartWidget.cpp" line="+12"/>
        <source>Trend chart</source>
        <translation>Trenddiagramm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>What a screen reader tells of a chart with no points yet.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SP %1 %, PV %2 %</source>
        <extracomment>What a screen reader tells of the chart: the newest set point and process value, in percent.</extracomment>
        <translation>Sollwert %1 %, Istwert %2 %</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../../src/ui/main/frmMain.cpp" line="+54"/>
        <source>Records</source>
        <extracomment>The title of the messages of the records store.</extracomment>
        <translation>Gerätedatenbank</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <extracomment>The title of the messages of a recording of the chart.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Diagnostic information copied to the clipboard</source>
        <translation>Diagnoseinformationen in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was disconnected after its settings were changed. Save the report of this visit?</source>
        <extracomment>%1 is the controller&apos;s model, %2 its serial number.</extracomment>
        <translation>Der Regler %1 %2 wurde getrennt, nachdem seine Parameter geändert wurden. Den Bericht dieses Einsatzes speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The visit report could not be written.
%1</source>
        <translation>Der Einsatzbericht konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The records %1: %2</source>
        <extracomment>%1 is the records store&apos;s file, %2 why it is read-only or cannot be used.</extracomment>
        <translation>Gerätedatenbank %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The service log %1 could not be brought into the records:
%2</source>
        <extracomment>%1 is the service log file of an earlier version, %2 why it could not be read.</extracomment>
        <translation>Das Servicebuch %1 konnte nicht in die Gerätedatenbank übernommen werden:
%2</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>and %n more</source>
        <extracomment>After a list of line numbers: how many more lines were left out.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The service log %1 was brought into the records (%n rows). These lines could not be read and were left out: %2.</source>
        <extracomment>%1 is the service log file, %n the rows brought in, %2 a list of line numbers.</extracomment>
        <translation>
            <numerusform>Das Servicebuch %1 wurde in die Gerätedatenbank übernommen (%n Zeile). Diese Zeilen konnten nicht gelesen werden und wurden ausgelassen: %2.</numerusform>
            <numerusform>Das Servicebuch %1 wurde in die Gerätedatenbank übernommen (%n Zeilen). Diese Zeilen konnten nicht gelesen werden und wurden ausgelassen: %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The records %1 could not be written:
%2
The service goes on without them; this is told once.</source>
        <extracomment>%1 is the records store&apos;s file, %2 why it could not be written.</extracomment>
        <translation>In die Gerätedatenbank %1 konnte nicht geschrieben werden:
%2
Der Service läuft ohne sie weiter; diese Meldung erscheint nur einmal.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../../src/ui/main/FrmMainLayout.cpp" line="+316"/>
        <source>Setup</source>
        <extracomment>The frame of the serial number setup.</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Settings</source>
        <extracomment>The title of the messages of the output calibration: the controller&apos;s settings.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The controller was disconnected during output calibration, so it was not told that calibration ended. Calibrate again and close the window with Exit.</source>
        <extracomment>&quot;Exit&quot; is the button of the output calibration window.</extracomment>
        <translation>Der Regler wurde während der Ausgangskalibrierung getrennt und hat daher nicht erfahren, dass die Kalibrierung beendet ist. Kalibrieren Sie erneut und schließen Sie das Fenster mit „Schließen“.</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>The recording is full: it holds %n samples, as many as a history file takes. Recording has stopped.</source>
        <translation>
            <numerusform>Die Aufzeichnung ist voll: Sie enthält %n Messwert, so viele, wie eine Verlaufsdatei aufnimmt. Die Aufzeichnung wurde beendet.</numerusform>
            <numerusform>Die Aufzeichnung ist voll: Sie enthält %n Messwerte, so viele, wie eine Verlaufsdatei aufnimmt. Die Aufzeichnung wurde beendet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Discard the recording?</source>
        <translation>Die Aufzeichnung verwerfen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The history file could not be written:
%1</source>
        <translation>Die Verlaufsdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file cannot be shown as a report.
Line %1: %2</source>
        <extracomment>%1 is the line of the history file, %2 why the file was refused.</extracomment>
        <translation>Die Datei kann nicht als Bericht angezeigt werden.
Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be shown as a report.
%1</source>
        <translation>Die Datei kann nicht als Bericht angezeigt werden.
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Version %1</source>
        <extracomment>%1 is the controller&apos;s firmware version.</extracomment>
        <translation>Firmware-Version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model No. %1</source>
        <extracomment>%1 is the controller&apos;s model number.</extracomment>
        <translation>Modell-Nr. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial No. %1</source>
        <extracomment>%1 is the controller&apos;s serial number.</extracomment>
        <translation>Serien-Nr. %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/main/FrmMainLayout.cpp" line="-223"/>
        <source>off</source>
        <extracomment>What a screen reader tells of a lamp.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OIL</source>
        <extracomment>On the oil tank&apos;s picture, in large letters; 49 px wide.</extracomment>
        <translation>ÖL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SP:</source>
        <translation>SW:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV:</source>
        <translation>IW:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error:</source>
        <translation>Abw.:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UP</source>
        <extracomment>The up valve&apos;s lamp; its label is 17 px wide, room for two capitals.</extracomment>
        <translation>▲</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DN</source>
        <extracomment>The down valve&apos;s lamp; its label is 17 px wide, room for two capitals.</extracomment>
        <translation>▼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RELAY</source>
        <extracomment>The oil level alarm relay&apos;s lamp; its label is 41 px wide.</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UP: lit red while the controller opens the up valve</source>
        <translation>Ventil auf (▲): leuchtet rot, solange der Regler dieses Ventil öffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DN: lit red while the controller opens the down valve</source>
        <translation>Ventil ab (▼): leuchtet rot, solange der Regler dieses Ventil öffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RELAY: lit green while the oil level alarm relay is on (the level is below Oil Level Alarm)</source>
        <extracomment>&quot;Oil Level Alarm&quot; is a setting of the controller, as the parameter window names it.</extracomment>
        <translation>Relais: leuchtet grün, solange das Alarmrelais des Ölstands eingeschaltet ist (der Ölstand liegt unter „Ölstand-Alarm“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UP</source>
        <comment>screen reader</comment>
        <extracomment>The up valve&apos;s lamp, as a screen reader names it: the whole words have room here.</extracomment>
        <translation>Ventil auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DN</source>
        <comment>screen reader</comment>
        <extracomment>The down valve&apos;s lamp, as a screen reader names it: the whole words have room here.</extracomment>
        <translation>Ventil ab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RELAY</source>
        <comment>screen reader</comment>
        <extracomment>The oil level alarm relay&apos;s lamp, as a screen reader names it.</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SP</source>
        <comment>screen reader</comment>
        <extracomment>The set point, as a screen reader names its box: the whole word has room here.</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PV</source>
        <comment>screen reader</comment>
        <extracomment>The process value (the piston&apos;s position), as a screen reader names its box.</extracomment>
        <translation>Istwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>screen reader</comment>
        <extracomment>The control error, SP minus PV, as a screen reader names its box.</extracomment>
        <translation>Regelabweichung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <comment>screen reader</comment>
        <extracomment>The oil level, as a screen reader names its box.</extracomment>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piston at %1</source>
        <extracomment>%1 is a reading: &quot;48.1 %&quot; or &quot;no reading&quot;.</extracomment>
        <translation>Kolben bei %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piston</source>
        <translation>Kolben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set point marker</source>
        <translation>Sollwertmarke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil tank</source>
        <translation>Öltank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil at %1</source>
        <extracomment>%1 is a reading: &quot;48.1 %&quot; or &quot;no reading&quot;.</extracomment>
        <translation>Öl bei %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>SP :</source>
        <extracomment>The chart&apos;s legend: the set point&apos;s trace; 25 px wide.</extracomment>
        <translation>Soll :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PV :</source>
        <extracomment>The chart&apos;s legend: the process value&apos;s trace; 25 px wide.</extracomment>
        <translation>Ist :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REC</source>
        <extracomment>Blinks while a recording runs; 41 px wide.</extracomment>
        <translation>AUFN.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PAUSED</source>
        <extracomment>Shown while the chart is paused; 57 px wide.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SP</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PV</source>
        <translation>Ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Zero</source>
        <translation>&amp;Nullpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Span</source>
        <translation>&amp;Spanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z&amp;ero</source>
        <translation>Nu&amp;llpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sp&amp;an</source>
        <translation>Spann&amp;e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zer&amp;o</source>
        <translation>Nullpunk&amp;t</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spa&amp;n</source>
        <translation>S&amp;panne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibrate Out&amp;put</source>
        <extracomment>Opens the calibration of the output channel; 113 px wide.</extracomment>
        <translation>&amp;Ausgang kalibrieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calibrate &amp;Feedback</source>
        <extracomment>Opens the calibration of the position feedback channel; 113 px wide.</extracomment>
        <translation>Rü&amp;ckmeldung kalibr.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remote SP</source>
        <extracomment>Above the remote set point&apos;s box, in bold; 73 px wide.</extracomment>
        <translation>Soll vom PC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote SP</source>
        <comment>screen reader</comment>
        <translation>Sollwert vom PC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Raise remote set point</source>
        <translation>Sollwert vom PC erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raises the remote set point by 0.1 % (on the dial: the arrow keys; Page Up for 1 %)</source>
        <translation>Erhöht den Sollwert vom PC um 0.1 % (am Drehknopf: die Pfeiltasten; Bild auf für 1 %)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lower remote set point</source>
        <translation>Sollwert vom PC verringern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowers the remote set point by 0.1 % (on the dial: the arrow keys; Page Down for 1 %)</source>
        <translation>Verringert den Sollwert vom PC um 0.1 % (am Drehknopf: die Pfeiltasten; Bild ab für 1 %)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTROL PANEL</source>
        <translation>BEDIENFELD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remote Co&amp;ntrol</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Parameters</source>
        <extracomment>Opens the controller&apos;s settings.</extracomment>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Diagnostics</source>
        <extracomment>Opens the step test window.</extracomment>
        <translation>&amp;Diagnose</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Monitor</source>
        <extracomment>Polls SP, PV and error only.</extracomment>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;etup</source>
        <extracomment>Opens the serial number setup, after the access code.</extracomment>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repor&amp;t</source>
        <extracomment>Shows a history file as a report.</extracomment>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>De&amp;vices</source>
        <translation>&amp;Geräte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New Serial No.</source>
        <extracomment>The box for the new serial number covers all but the first 80 px of this label.</extracomment>
        <translation>Neue Serien-Nr.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Write</source>
        <extracomment>Writes the new serial number to the controller; 81 px wide.</extracomment>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <extracomment>Closes the serial number setup; 73 px wide.</extracomment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect</source>
        <extracomment>The frame of the connection to the controller.</extracomment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Scan</source>
        <extracomment>Polls the controller; 97 px wide.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not Connected</source>
        <extracomment>97 px wide.</extracomment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected: a controller answers on the port below. Not Connected: Scan looks for one.</source>
        <translation>Verbunden: Ein Regler antwortet am Anschluss darunter. Nicht verbunden: „Suchen“ sucht nach einem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Receive: flashes green when the controller answers</source>
        <translation>Empfang: blinkt grün, wenn der Regler antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit: flashes yellow when a command goes to the controller</source>
        <translation>Senden: blinkt gelb, wenn ein Befehl an den Regler geht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Receive</source>
        <extracomment>The lamp of the replies, as a screen reader names it.</extracomment>
        <translation>Empfang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmit</source>
        <extracomment>The lamp of the commands, as a screen reader names it.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>USB Port:</source>
        <translation>USB-Anschluss:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Controller Details</source>
        <translation>Reglerdaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model No.</source>
        <extracomment>Before the controller has told its model number.</extracomment>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial No.</source>
        <extracomment>Before the controller has told its serial number.</extracomment>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version.</source>
        <extracomment>Before the controller has told its firmware version.</extracomment>
        <translation>Firmware-Version.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help (Alt+H)</source>
        <extracomment>&quot;Alt+H&quot; is the button&apos;s key; keep it.</extracomment>
        <translation>Hilfe (Alt+H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../../src/ui/main/frmSplash.cpp" line="+22"/>
        <source>Version: %1</source>
        <translation>Programmversion: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Looking for the controller: USB Port %1</source>
        <extracomment>%1 is the number of the port tried.</extracomment>
        <translation>Suche nach dem Regler: USB-Anschluss %1</translation>
    </message>
</context>
</TS>
