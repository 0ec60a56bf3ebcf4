<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DeviceTimeline</name>
    <message>
        <location filename="../../src/devices/DeviceTimeline.cpp" line="+42"/>
        <source>(no technician named)</source>
        <translation>(kein Techniker angegeben)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 on %2, %3; still open</source>
        <extracomment>A visit: %1 the technician, %2 the PC, %3 the port</extracomment>
        <translation>%1 an %2, %3; noch offen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 on %2, %3; lost at %4</source>
        <translation>%1 an %2, %3; Regler um %4 verloren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on %2, %3; closed at %4</source>
        <extracomment>A visit: %1 the technician, %2 the PC, %3 the port, %4 when the visit was closed</extracomment>
        <translation>%1 an %2, %3; um %4 beendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Parameters as found</source>
        <translation>Parameter wie vorgefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters sent</source>
        <translation>Parameter übertragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters as left</source>
        <translation>Parameter wie hinterlassen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source> (the server received it %1)</source>
        <extracomment>Beside a row recorded on another PC: %1 when the records server received it</extracomment>
        <translation> (vom Server empfangen am %1)</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>… (%n characters)</source>
        <extracomment>After the first characters of a long command: &quot;*P1… (63 characters)&quot;</extracomment>
        <translation>
            <numerusform>… (%n Zeichen)</numerusform>
            <numerusform>… (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Visit</source>
        <extracomment>A technician&apos;s session with a controller</extracomment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>; reason: %1</source>
        <extracomment>After an action&apos;s outcome: %1 the reason the technician gave for it</extracomment>
        <translation>; Grund: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; %1 on %2</source>
        <extracomment>After an action recorded on another PC: %1 the technician, %2 that PC</extracomment>
        <translation>; %1 an %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n fields</source>
        <extracomment>The count of fields a parameter block holds</extracomment>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step test (reference)</source>
        <translation>Sprungtest (Referenz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n samples, %2 s</source>
        <extracomment>A recording: %1 its file, %2 how long it is in seconds</extracomment>
        <translation>
            <numerusform>%1: %n Messwert, %2 s</numerusform>
            <numerusform>%1: %n Messwerte, %2 s</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1 as found</source>
        <extracomment>A parameter block in the lists: %1 when it was read</extracomment>
        <translation>%1 wie vorgefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 sent</source>
        <extracomment>A parameter block in the lists: %1 when it was sent</extracomment>
        <translation>%1 übertragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 as left</source>
        <extracomment>A parameter block in the lists: %1 when it was read</extracomment>
        <translation>%1 wie hinterlassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (visit %1)</source>
        <extracomment>After a parameter block&apos;s name: %1 the number of the visit it was read in</extracomment>
        <translation> (Einsatz %1)</translation>
    </message>
</context>
<context>
    <name>ServerDialog</name>
    <message>
        <location filename="../../src/devices/ServerDialog.cpp" line="+17"/>
        <source>Records server</source>
        <translation>Server für den Abgleich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>postgresql://user@host:5432/records (empty: this PC only)</source>
        <extracomment>Keep the address as it is; &quot;user&quot;, &quot;host&quot; and &quot;records&quot; may be put in the language</extracomment>
        <translation>postgresql://benutzer@server:5432/records (leer: nur dieser PC)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>of the controllers this PC has records of</source>
        <extracomment>Follows &quot;Take in records:&quot;: which rows of other PCs this PC takes in</extracomment>
        <translation>der Regler, zu denen dieser PC Einträge hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of every controller</source>
        <extracomment>Follows &quot;Take in records:&quot;</extracomment>
        <translation>aller Regler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only when ~/.pgpass has none; kept until the program ends</source>
        <translation>nur wenn ~/.pgpass keines enthält; gilt bis zum Programmende</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Take in records:</source>
        <translation>&amp;Einträge übernehmen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <location filename="../../src/diagnostics/StepChart.cpp" line="+123"/>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stroke (%)</source>
        <extracomment>The axis of the position, in percent of the stroke</extracomment>
        <translation>Hub (%)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>SP</source>
        <extracomment>The set point&apos;s curve in the chart&apos;s legend</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PV</source>
        <extracomment>The position&apos;s (process value&apos;s) curve in the chart&apos;s legend</extracomment>
        <translation>Istwert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baseline PV</source>
        <extracomment>The baseline test&apos;s position curve in the chart&apos;s legend</extracomment>
        <translation>Istwert der Vergleichsbasis</translation>
    </message>
</context>
<context>
    <name>StepChartWidget</name>
    <message>
        <location filename="../../src/diagnostics/StepChartWidget.cpp" line="+16"/>
        <source>Step response chart</source>
        <translation>Diagramm der Sprungantwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no samples</source>
        <translation>keine Messwerte</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n samples; at %1 s SP %2 %, PV %3 %</source>
        <extracomment>What a screen reader tells of the chart: the count of samples and the newest one</extracomment>
        <translation>
            <numerusform>%n Messwert; bei %1 s Soll %2 %, Ist %3 %</numerusform>
            <numerusform>%n Messwerte; bei %1 s Soll %2 %, Ist %3 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepFigures</name>
    <message>
        <location filename="../../src/diagnostics/StepFigures.cpp" line="+76"/>
        <source>step of %1 %: resolution %2 % = %3 % of the step</source>
        <extracomment>Why a small step&apos;s figures deserve less trust, e.g. &quot;step of 1.0 %: resolution 0.1 % = 10 % of the step&quot;</extracomment>
        <translation>Sprung von %1 %: Auflösung %2 % = %3 % des Sprungs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>T98 not measured: 2 % of a %1 % step is less than two counts of %2 %</source>
        <translation>T98 nicht gemessen: 2 % eines Sprungs von %1 % sind weniger als zwei Auflösungsschritte von %2 %</translation>
    </message>
</context>
<context>
    <name>StepLimits</name>
    <message>
        <location filename="../../src/diagnostics/StepLimits.cpp" line="+14"/>
        <source>step %1 (%2 -&gt; %3 %)</source>
        <translation>Sprung %1 (%2 -&gt; %3 %)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not reached within the hold</source>
        <translation>innerhalb der Haltezeit nicht erreicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none</source>
        <extracomment>No overshoot at all</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>dead time</source>
        <translation>Totzeit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>overshoot</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>final error</source>
        <extracomment>The error (SP - PV) left at the end of a step&apos;s hold</extracomment>
        <translation>bleibende Regelabweichung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>settling time</source>
        <translation>Ausregelzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>gain</source>
        <extracomment>Travel gain: PV&apos;s change over the set point&apos;s change</extracomment>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2 %3, limit %4</source>
        <extracomment>&quot;step 2 (25.0 -&gt; 50.0 %): T63 1.530 s, limit 1.200 s&quot;</extracomment>
        <translation>%1: %2 %3, Grenzwert %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 %3, more than 20 % over the baseline&apos;s %4</source>
        <extracomment>&quot;step 2 (25.0 -&gt; 50.0 %): T63 1.530 s, more than 20 % over the baseline&apos;s 1.200 s&quot;</extracomment>
        <translation>%1: %2 %3, mehr als 20 % über der Vergleichsbasis (%4)</translation>
    </message>
</context>
<context>
    <name>StepReport</name>
    <message>
        <location filename="../../src/diagnostics/StepReport.cpp" line="+35"/>
        <source>Step</source>
        <extracomment>Heading of the column of step numbers</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From
%</source>
        <extracomment>The position a step starts from, in percent</extracomment>
        <translation>Von
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To
%</source>
        <extracomment>The position a step goes to, in percent</extracomment>
        <translation>Nach
%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead time
s</source>
        <translation>Totzeit
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T63
s</source>
        <translation>T63
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T86
s</source>
        <translation>T86
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T98
s</source>
        <translation>T98
s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overshoot
%</source>
        <translation>Überschw.
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final error
%</source>
        <extracomment>The error (SP - PV) left at the end of the hold; a narrow column</extracomment>
        <translation>Endabw.
%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling
s</source>
        <extracomment>Settling time; a narrow column</extracomment>
        <translation>Ausregelz.
s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gain
-</source>
        <extracomment>Travel gain, a ratio without unit (&quot;-&quot;); a narrow column</extracomment>
        <translation>Verst.
-</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Times are corrected for the line: each sample is stamped when the controller measured it (its reply&apos;s arrival less the reply&apos;s transmission time), and each step&apos;s time zero is the end of its set point&apos;s transmission. They remain uncertain by one sampling interval (about 25 ms).</source>
        <translation>Die Zeiten sind um die Übertragung auf der Leitung korrigiert: Jeder Messwert trägt den Zeitpunkt, zu dem der Regler ihn gemessen hat (Eingang seiner Antwort abzüglich ihrer Übertragungszeit), und der Nullpunkt der Zeit jedes Sprungs ist das Ende der Übertragung seines Sollwerts. Sie bleiben um ein Abtastintervall (etwa 25 ms) unsicher.</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+373"/>
        <source>Step-response test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>Model No.</source>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial No.</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <extracomment>The controller&apos;s firmware version</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <extracomment>The plant&apos;s tag of the valve or actuator</extracomment>
        <translation>Messstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings</source>
        <extracomment>Heading of the step test&apos;s settings in the report</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Step %1: %2 → %3 %</source>
        <extracomment>A close-up&apos;s title: &quot;Step 2: 25.0 -&gt; 50.0 %&quot;</extracomment>
        <translation>Sprung %1: %2 → %3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step %1: %2 → %3 % (not finished)</source>
        <translation>Sprung %1: %2 → %3 % (nicht beendet)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step %1</source>
        <translation>Sprung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step %1 (not finished)</source>
        <translation>Sprung %1 (nicht beendet)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Figures</source>
        <extracomment>Heading of the table of each step&apos;s figures</extracomment>
        <translation>Kennwerte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Under each figure: its change against the baseline; ! marks a time more than 20 % longer.</source>
        <translation>Unter jedem Kennwert: seine Änderung gegenüber der Vergleichsbasis; ! kennzeichnet eine um mehr als 20 % längere Zeit.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>not done</source>
        <extracomment>A planned step the test did not get to; a narrow cell</extracomment>
        <translation>nicht erfolgt</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Start: %1 %</source>
        <translation>Start: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End: %1 %</source>
        <translation>Ende: %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step: %1 %</source>
        <extracomment>The size of each step</extracomment>
        <translation>Sprunghöhe: %1 %</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence: %1 %</source>
        <extracomment>%1 the set points in order, &quot;20.0, 25.0, 20.0&quot;</extracomment>
        <translation>Sollwertfolge: %1 %</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hold: %1 s</source>
        <extracomment>How long each set point is held</extracomment>
        <translation>Haltezeit: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round trip: on</source>
        <translation>Hin und zurück: ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round trip: off</source>
        <translation>Hin und zurück: aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start tolerance: %1 %</source>
        <translation>Starttoleranz: %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start timeout: %1 s</source>
        <translation>Start-Zeitlimit: %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settling before the first step: %1 s</source>
        <translation>Beruhigung vor dem ersten Sprung: %1 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Outcome: %1</source>
        <extracomment>%1 how the test ended, &quot;Complete&quot;, &quot;Stopped by the user after step 1 of 6&quot;, ...</extracomment>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps planned: %1, done: %2</source>
        <translation>Sprünge geplant: %1, ausgeführt: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No limits were set</source>
        <translation>Es wurden keine Grenzwerte gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verdict: within the limits</source>
        <translation>Bewertung: innerhalb der Grenzwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdict: limits exceeded</source>
        <translation>Bewertung: Grenzwerte überschritten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>started before the actuator had settled</source>
        <translation>begann, bevor der Antrieb zur Ruhe gekommen war</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Step %1: %2</source>
        <extracomment>A footnote of the figures table: &quot;Step 3: step of 1.0 %: resolution 0.1 % = 10 % of the step&quot;</extracomment>
        <translation>Sprung %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/diagnostics/StepReport.h" line="+52"/>
        <source>n.r.</source>
        <extracomment>Short for &quot;not reached&quot;: a time the response did not get to within the hold</extracomment>
        <translation>n. e.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n.r.: not reached within the hold</source>
        <translation>n. e.: innerhalb der Haltezeit nicht erreicht</translation>
    </message>
</context>
<context>
    <name>StepResults</name>
    <message>
        <location filename="../../src/diagnostics/StepResults.cpp" line="+85"/>
        <source>This is not a results file of a step-response test.</source>
        <translation>Dies ist keine Ergebnisdatei eines Sprungtests.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A row must have eleven fields.</source>
        <translation>Eine Zeile muss elf Felder haben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+51"/>
        <source>A row holds a value that is not a number.</source>
        <translation>Eine Zeile enthält einen Wert, der keine Zahl ist.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>A step&apos;s positions must be within 0 and 100 %.</source>
        <translation>Die Positionen eines Sprungs müssen zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This is not a samples file of a step-response test.</source>
        <translation>Dies ist keine Messwertdatei eines Sprungtests.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A row must have a time, SP, PV and the step.</source>
        <translation>Eine Zeile muss Zeit, Sollwert, Istwert und den Sprung enthalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The samples are not in time order.</source>
        <translation>Die Messwerte sind nicht zeitlich geordnet.</translation>
    </message>
</context>
<context>
    <name>StepTestFiles</name>
    <message>
        <location filename="../../src/diagnostics/StepTestFiles.cpp" line="+20"/>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>StepTestRun</name>
    <message>
        <location filename="../../src/diagnostics/StepTestRun.cpp" line="+25"/>
        <source>The test is complete.</source>
        <translation>Der Test ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test was stopped.</source>
        <translation>Der Test wurde gestoppt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller is not connected.</source>
        <translation>Der Regler ist nicht verbunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller refused remote control.</source>
        <translation>Der Regler hat die Fernsteuerung abgelehnt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The controller did not answer the request for remote control.</source>
        <translation>Der Regler hat auf die Anfrage nach Fernsteuerung nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The actuator did not reach the start position</source>
        <translation>Der Antrieb hat die Startposition nicht erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller was lost during the test.</source>
        <translation>Die Verbindung zum Regler ging während des Tests verloren.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Complete</source>
        <extracomment>How a step test ended: all its steps were done</extracomment>
        <translation>Vollständig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped by the user before step 1 of %1</source>
        <translation>Vom Benutzer gestoppt vor Sprung 1 von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped by the user during step %1 of %2</source>
        <translation>Vom Benutzer gestoppt während Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped by the user after step %1 of %2</source>
        <translation>Vom Benutzer gestoppt nach Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller lost before step 1 of %1</source>
        <translation>Regler verloren vor Sprung 1 von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller lost during step %1 of %2</source>
        <translation>Regler verloren während Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller lost after step %1 of %2</source>
        <translation>Regler verloren nach Sprung %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start position not reached</source>
        <translation>Startposition nicht erreicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not started: the controller is not connected</source>
        <translation>Nicht gestartet: Der Regler ist nicht verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started: remote control refused</source>
        <translation>Nicht gestartet: Fernsteuerung abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started: remote control not answered</source>
        <translation>Nicht gestartet: keine Antwort auf die Fernsteuerung</translation>
    </message>
</context>
<context>
    <name>StepTestSettings</name>
    <message>
        <location filename="../../src/diagnostics/StepTestSettings.cpp" line="+47"/>
        <source>Set point %1 of the sequence must be a number.</source>
        <translation>Sollwert %1 der Folge muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A sequence needs at least two set points.</source>
        <translation>Eine Folge braucht mindestens zwei Sollwerte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set point %1 of the sequence must be from 0.0 to 100.0 %.</source>
        <translation>Sollwert %1 der Folge muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sequence must move the set point.</source>
        <translation>Die Folge muss den Sollwert verändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start must be from 0.0 to 100.0 %.</source>
        <translation>Start muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End must be from 0.0 to 100.0 %.</source>
        <translation>Ende muss zwischen 0.0 und 100.0 % liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End must differ from Start.</source>
        <translation>Ende muss sich von Start unterscheiden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step must be more than 0.0 and at most 100.0 %.</source>
        <translation>Die Sprunghöhe muss größer als 0.0 und höchstens 100.0 % sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hold must be from 1.0 to 3600.0 s.</source>
        <translation>Die Haltezeit muss zwischen 1.0 und 3600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start tolerance must be more than 0.0 and at most 100.0 %.</source>
        <translation>Die Starttoleranz muss größer als 0.0 und höchstens 100.0 % sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start timeout must be from 1.0 to 3600.0 s.</source>
        <translation>Das Start-Zeitlimit muss zwischen 1.0 und 3600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling time must be from 0.0 to 600.0 s.</source>
        <translation>Die Beruhigungszeit muss zwischen 0.0 und 600.0 s liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start timeout must be longer than the settling time.</source>
        <translation>Das Start-Zeitlimit muss länger als die Beruhigungszeit sein.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1 must be a number.</source>
        <extracomment>%1 names a setting of the step test: Start, End, Step, Hold, ...</extracomment>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Sprunghöhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start tolerance</source>
        <translation>Starttoleranz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start timeout</source>
        <translation>Start-Zeitlimit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settling time</source>
        <translation>Beruhigungszeit</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The actuator will move from %1 % to %2 %. Is the process isolated?</source>
        <translation>Der Antrieb wird zwischen %1 % und %2 % fahren. Ist der Prozess abgesichert?</translation>
    </message>
</context>
<context>
    <name>StepTrendWidget</name>
    <message>
        <location filename="../../src/devices/StepTrendWidget.cpp" line="+22"/>
        <source>dead time</source>
        <translation>Totzeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Step test trend</source>
        <translation>Trend der Sprungtests</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 complete step test</source>
        <extracomment>What a screen reader tells of the chart; the count of tests is more than one or none</extracomment>
        <translation>1 vollständiger Sprungtest</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n complete step tests</source>
        <translation>
            <numerusform>%n vollständiger Sprungtest</numerusform>
            <numerusform>%n vollständige Sprungtests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No complete step test yet</source>
        <translation>Noch kein vollständiger Sprungtest</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>(dashed: the reference test)</source>
        <extracomment>After the chart&apos;s legend: the dashed lines across are the reference test&apos;s values</extracomment>
        <translation>(gestrichelt: der Referenztest)</translation>
    </message>
</context>
<context>
    <name>VisitReport</name>
    <message>
        <location filename="../../src/devices/VisitReport.cpp" line="+30"/>
        <source>n.r.</source>
        <extracomment>Short for &quot;not reached&quot;: a time the response did not get to within the hold</extracomment>
        <translation>n. e.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1 (controller lost)</source>
        <translation>%1 (Regler verloren)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to %2 (controller lost)</source>
        <extracomment>A visit&apos;s times: %1 when it began, %2 when it ended</extracomment>
        <translation>%1 bis %2 (Regler verloren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Visit report %1 %2</source>
        <extracomment>The PDF&apos;s title: %1 the controller&apos;s model, %2 its serial number</extracomment>
        <translation>Einsatzbericht %1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, serial No. %2</source>
        <extracomment>%1 the controller&apos;s model, %2 its serial number</extracomment>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, serial No. %2, version %3</source>
        <extracomment>%1 the controller&apos;s model, %2 its serial number, %3 its firmware version</extracomment>
        <translation>%1, Seriennummer %2, Version %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller</source>
        <translation>Regler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC, port</source>
        <translation>PC, Anschluss</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No action changed the controller.</source>
        <translation>Keine Aktion hat den Regler verändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reason: %1</source>
        <extracomment>%1 the reason the technician gave for an action</extracomment>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The parameters were not read during this visit.</source>
        <translation>Die Parameter wurden bei diesem Einsatz nicht gelesen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As found %1, as left %2.</source>
        <extracomment>%1 when the parameters were first read in the visit, %2 when last</extracomment>
        <translation>Vorgefunden %1, hinterlassen %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As found</source>
        <translation>Vorgefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As left</source>
        <translation>Hinterlassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1  (changed)</source>
        <extracomment>%1 a parameter&apos;s value as left, when it differs from the value as found</extracomment>
        <translation>%1  (geändert)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Step tests</source>
        <translation>Sprungtests</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2, %3 (the reference)</source>
        <extracomment>A step test: %1 when, %2 its settings and %3 how it ended, as the records keep them (English)</extracomment>
        <translation>%1: %2, %3 (die Referenz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead time s</source>
        <translation>Totzeit s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T63 s</source>
        <translation>T63 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T86 s</source>
        <translation>T86 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T98 s</source>
        <translation>T98 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T63 reference s</source>
        <extracomment>The reference test&apos;s T63 of the same step, in seconds</extracomment>
        <translation>T63 Referenz s</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No step test during this visit.</source>
        <translation>Kein Sprungtest bei diesem Einsatz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n.r.: not reached within the hold. ! marks a T63 more than 20 % longer than the reference test&apos;s.</source>
        <translation>n. e.: innerhalb der Haltezeit nicht erreicht. ! kennzeichnet eine T63, die mehr als 20 % länger ist als die des Referenztests.</translation>
    </message>
</context>
<context>
    <name>frmDevices</name>
    <message>
        <location filename="../../src/devices/frmDevices.cpp" line="+33"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Export</source>
        <extracomment>Title of the file dialog of Export; the file&apos;s name stays English</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in the brackets</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visit report</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in the brackets</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Serial number begins with...</source>
        <translation>Seriennummer beginnt mit...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <extracomment>When the controller was last connected</extracomment>
        <translation>Zuletzt verbunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+33"/>
        <source>Visits</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+34"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>T63 (s)</source>
        <extracomment>The last complete step test&apos;s T63</extracomment>
        <translation>T63 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference T63 (s)</source>
        <translation>Referenz-T63 (s)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select a controller</source>
        <translation>Wählen Sie einen Regler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Everything</source>
        <extracomment>The timeline&apos;s filter: every kind of row</extracomment>
        <translation>Alles</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+71"/>
        <source>Step tests</source>
        <translation>Sprungtests</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+40"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <extracomment>Before the timeline&apos;s filter of kinds: &quot;Show: Everything from: 2026-01-01&quot;</extracomment>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from:</source>
        <extracomment>Before the first day the timeline shows</extracomment>
        <translation>ab:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visit &amp;report...</source>
        <translation>Einsatz&amp;bericht...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Field</source>
        <extracomment>Headings of two parameter blocks side by side: a field&apos;s name, its value in the left and the right block</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Make reference</source>
        <extracomment>Makes the selected step test the controller&apos;s reference</extracomment>
        <translation>Als &amp;Referenz festlegen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timeline</source>
        <translation>Chronik</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Ser&amp;ver...</source>
        <extracomment>Opens the settings of the records server</extracomment>
        <translation>Ser&amp;ver...</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>yes</source>
        <extracomment>In the Reference column: this test is the controller&apos;s reference</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The timeline could not be exported.
%1</source>
        <translation>Die Chronik konnte nicht exportiert werden.
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This controller has no visit to report.</source>
        <translation>Zu diesem Regler gibt es keinen Einsatz für einen Bericht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The visit report could not be written.
%1</source>
        <translation>Der Einsatzbericht konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The test could not be made the reference.
%1</source>
        <translation>Der Test konnte nicht als Referenz festgelegt werden.
%1</translation>
    </message>
</context>
<context>
    <name>frmDiagnostics</name>
    <message>
        <location filename="../../src/diagnostics/frmDiagnostics.cpp" line="+38"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Save the test in</source>
        <extracomment>Title of the folder dialog of Save</extracomment>
        <translation>Test speichern in</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Baseline</source>
        <extracomment>Title of the file dialog of Compare: the earlier test&apos;s results.csv the test is compared with</extracomment>
        <translation>Vergleichsbasis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results (results.csv *.csv)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in the brackets</extracomment>
        <translation>Ergebnisse (results.csv *.csv)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Step Test</source>
        <translation>Sprungtest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Service Log</source>
        <translation>Servicebuch</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The controller was disconnected. What was measured can be saved; close this window and open Diagnostics again to test.</source>
        <translation>Die Verbindung zum Regler wurde getrennt. Das Gemessene kann gespeichert werden; schließen Sie dieses Fenster und öffnen Sie Diagnose erneut, um zu testen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Start (%):</source>
        <translation>Start (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End (%):</source>
        <translation>Ende (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step (%):</source>
        <translation>Sprunghöhe (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold (s):</source>
        <translation>Haltezeit (s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Round trip</source>
        <translation>&amp;Hin und zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start tolerance (%):</source>
        <translation>Starttoleranz (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start timeout (s):</source>
        <translation>Start-Zeitlimit (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settling (s):</source>
        <extracomment>How long the position stays still at Start before the first step</extracomment>
        <translation>Beruhigung (s):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>e.g. 20, 25, 20, 30, 20</source>
        <extracomment>Keep the numbers as they are: the box reads them with a decimal point, set points apart by commas</extracomment>
        <translation>z. B. 20, 25, 20, 30, 20</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set points in order, each held for Hold; when filled in, they take the place of Start, End, Step and Round trip.</source>
        <translation>Sollwerte der Reihe nach, jeder für die Haltezeit gehalten; wenn ausgefüllt, treten sie an die Stelle von Start, Ende, Sprunghöhe und Hin und zurück.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence (%):</source>
        <translation>Sollwertfolge (%):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;mall steps around Start</source>
        <translation>&amp;Kleine Sprünge um Start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start</source>
        <extracomment>Starts the test</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve...</source>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare...</source>
        <extracomment>Loads an earlier test&apos;s results (the baseline) to compare this test with</extracomment>
        <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear &amp;baseline</source>
        <translation>Vergleichsbasis &amp;entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+403"/>
        <source>No baseline</source>
        <translation>Keine Vergleichsbasis</translation>
    </message>
    <message>
        <location line="-336"/>
        <source>Report</source>
        <extracomment>The fields the report of the test shows</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag:</source>
        <extracomment>The plant&apos;s tag of the valve or actuator</extracomment>
        <translation>Messstelle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician:</source>
        <translation>Techniker:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start must be a position from 0 to 100 %.</source>
        <translation>Start muss eine Position von 0 bis 100 % sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The baseline %1 has other steps than this test. Change the settings or clear the baseline.</source>
        <translation>Die Vergleichsbasis %1 hat andere Sprünge als dieser Test. Ändern Sie die Einstellungen oder entfernen Sie die Vergleichsbasis.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entering remote control</source>
        <translation>Fernsteuerung wird übernommen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Moving to the start</source>
        <translation>Fahrt zum Start</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 of %m</source>
        <extracomment>The progress bar&apos;s text: Qt puts the count of steps in place of %m</extracomment>
        <translation>Sprung %1 von %m</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Discard the unsaved test?</source>
        <translation>Den nicht gespeicherten Test verwerfen?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%v of %m steps done</source>
        <extracomment>The progress bar&apos;s text: Qt puts the steps done in place of %v and their count in place of %m</extracomment>
        <translation>%v von %m Sprüngen ausgeführt</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The test was saved in %1.</source>
        <translation>Der Test wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Save</source>
        <extracomment>Title of the message after Save</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The test could not be saved.
%1</source>
        <translation>Der Test konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The baseline could not be read (line %1): %2</source>
        <translation>Die Vergleichsbasis konnte nicht gelesen werden (Zeile %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The baseline could not be read: %1</source>
        <extracomment>%1 what is wrong with the file</extracomment>
        <translation>Die Vergleichsbasis konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The baseline %1 has other steps than this test.</source>
        <translation>Die Vergleichsbasis %1 hat andere Sprünge als dieser Test.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Baseline: %1 (%2)</source>
        <extracomment>%1 the baseline&apos;s file, %2 when it was written</extracomment>
        <translation>Vergleichsbasis: %1 (%2)</translation>
    </message>
</context>
</TS>
