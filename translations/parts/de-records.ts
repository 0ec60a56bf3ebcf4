<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LegacyLogImport</name>
    <message>
        <location filename="../../src/records/LegacyLogImport.cpp" line="+15"/>
        <source>Bringing the service log %1 into the records...</source>
        <translation>Das Servicebuch %1 wird in die Gerätedatenbank übernommen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records</source>
        <extracomment>The title of the progress window: the workshop&apos;s records store</extracomment>
        <translation>Gerätedatenbank</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <location filename="../../src/records/RecordsSchema.cpp" line="+190"/>
        <source>The records store could not be brought from version %1 to %2: %3</source>
        <translation>Die Gerätedatenbank konnte nicht von Version %1 auf %2 gebracht werden: %3</translation>
    </message>
    <message>
        <location filename="../../src/records/RecordsSharing.cpp" line="+581"/>
        <location filename="../../src/records/RecordsStore.cpp" line="+476"/>
        <location line="+457"/>
        <source>The records store is not open.</source>
        <translation>Die Gerätedatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <location filename="../../src/records/RecordsSql.cpp" line="+122"/>
        <source>The controller could not be recorded.</source>
        <translation>Der Regler konnte nicht eingetragen werden.</translation>
    </message>
    <message>
        <location filename="../../src/records/RecordsStore.cpp" line="-647"/>
        <source>The records store %1 failed its integrity check (%2). It is only read, never written.</source>
        <extracomment>%1 the store&apos;s file, %2 what SQLite&apos;s check found</extracomment>
        <translation>Die Gerätedatenbank %1 hat die Integritätsprüfung nicht bestanden (%2). Sie wird nur gelesen, nie geschrieben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not taken</source>
        <extracomment>%1 an SQLite statement, e.g. &quot;PRAGMA journal_mode = WAL&quot;</extracomment>
        <translation>%1 wurde nicht übernommen</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The folder of %1 could not be made.</source>
        <translation>Der Ordner von %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no records in %1 yet.</source>
        <translation>In %1 sind noch keine Daten gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The records store %1 cannot be opened: Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Die Gerätedatenbank %1 kann nicht geöffnet werden: Der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+34"/>
        <location line="+57"/>
        <source>The records store %1 cannot be opened: %2</source>
        <translation>Die Gerätedatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+91"/>
        <source>%1 is not a readable records store: %2</source>
        <translation>%1 ist keine lesbare Gerätedatenbank: %2</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The records store %1 was written by a newer version of Tessavar (its version %2, this program knows %3). It is only read, never written.</source>
        <translation>Die Gerätedatenbank %1 wurde von einer neueren Version von Tessavar geschrieben (ihre Version %2, dieses Programm kennt %3). Sie wird nur gelesen, nie geschrieben.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The records store %1 cannot be used: %2</source>
        <translation>Die Gerätedatenbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The records store %1 was written by a newer version of Tessavar: what this version cannot read is left out.</source>
        <translation>Die Gerätedatenbank %1 wurde von einer neueren Version von Tessavar geschrieben: Was diese Version nicht lesen kann, wird ausgelassen.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no open visit %1.</source>
        <translation>Es gibt keinen offenen Einsatz %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A serial number change needs two different known controllers.</source>
        <translation>Eine Änderung der Seriennummer braucht zwei verschiedene bekannte Regler.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>There is no step test %1 of a known controller.</source>
        <translation>Es gibt keinen Sprungtest %1 eines bekannten Reglers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only a complete step test can be the reference.</source>
        <translation>Nur ein vollständiger Sprungtest kann die Referenz sein.</translation>
    </message>
    <message>
        <location filename="../../src/records/StoreIntegrity.cpp" line="+21"/>
        <source>no answer</source>
        <extracomment>What SQLite&apos;s integrity check found when it gave no result row at all</extracomment>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>RecordsSync</name>
    <message>
        <location filename="../../src/sync/RecordsSync.cpp" line="+90"/>
        <source>the records store of this PC cannot be written</source>
        <translation>die Gerätedatenbank dieses PCs kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../../src/sync/ServerAddress.cpp" line="+32"/>
        <source>The URL holds a password: leave it out. The password comes from ~/.pgpass, or it is asked for when connecting.</source>
        <translation>Die URL enthält ein Passwort: Lassen Sie es weg. Das Passwort kommt aus ~/.pgpass oder wird beim Verbinden abgefragt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The URL names no user: write it as in %1.</source>
        <translation>Die URL nennt keinen Benutzer: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL names no database: write it as in %1.</source>
        <translation>Die URL nennt keine Datenbank: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The user&apos;s name in the URL is longer than %n bytes.</source>
        <translation>
            <numerusform>Der Benutzername in der URL ist länger als %n Byte.</numerusform>
            <numerusform>Der Benutzername in der URL ist länger als %n Byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The database&apos;s name in the URL is longer than %n bytes.</source>
        <translation>
            <numerusform>Der Datenbankname in der URL ist länger als %n Byte.</numerusform>
            <numerusform>Der Datenbankname in der URL ist länger als %n Byte.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The user&apos;s name in the URL holds a null character.</source>
        <translation>Der Benutzername in der URL enthält ein Nullzeichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database&apos;s name in the URL holds a null character.</source>
        <translation>Der Datenbankname in der URL enthält ein Nullzeichen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A server URL begins with postgresql://, as in %1.</source>
        <translation>Eine Server-URL beginnt mit postgresql://, wie in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The port in the URL is not a number from 1 to 65535.</source>
        <translation>Der Port in der URL ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server URL is malformed: write it as in %1.</source>
        <translation>Die Server-URL ist fehlerhaft: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL has a part after #, which means nothing here.</source>
        <translation>Die URL hat einen Teil nach #, der hier nichts bedeutet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The URL names no server: write it as in %1.</source>
        <translation>Die URL nennt keinen Server: Schreiben Sie sie wie in %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The URL&apos;s path is not one database&apos;s name.</source>
        <translation>Der Pfad der URL ist nicht der Name einer einzelnen Datenbank.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The URL&apos;s parameter %1 is not known here: only sslmode is.</source>
        <translation>Der URL-Parameter %1 ist hier unbekannt: Bekannt ist nur sslmode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The URL gives sslmode more than once.</source>
        <translation>Die URL gibt sslmode mehr als einmal an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The URL&apos;s sslmode %1 is none of disable, allow, prefer, require, verify-ca and verify-full.</source>
        <translation>Der sslmode %1 der URL ist keiner von disable, allow, prefer, require, verify-ca und verify-full.</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <location filename="../../src/sync/ServerConnection.cpp" line="+34"/>
        <source>The server refused the password of user %1.</source>
        <translation>Der Server hat das Passwort des Benutzers %1 abgelehnt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 asks for the password of user %2, and none was given.</source>
        <translation>Der Server unter %1 verlangt das Passwort des Benutzers %2, und es wurde keines angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 does not offer TLS. Only on a trusted network may the URL add ?sslmode=disable.</source>
        <translation>Der Server unter %1 bietet kein TLS an. Nur in einem vertrauenswürdigen Netz darf die URL ?sslmode=disable anfügen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server at %1 takes connections of user %2 only with TLS: leave sslmode=disable out of the URL.</source>
        <translation>Der Server unter %1 nimmt Verbindungen des Benutzers %2 nur mit TLS an: Lassen Sie sslmode=disable in der URL weg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server at %1 has no database %2.</source>
        <translation>Der Server unter %1 hat keine Datenbank %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s name %1 is not known.</source>
        <translation>Der Servername %1 ist nicht bekannt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 cannot be reached.</source>
        <translation>Der Server unter %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the server at %1 failed: %2</source>
        <extracomment>%1 the server&apos;s host and port, %2 the server&apos;s own words</extracomment>
        <translation>Die Verbindung zum Server unter %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Qt&apos;s PostgreSQL driver is missing (Debian package libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt fehlt (Debian-Paket libqt6sql6-psql).</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <location filename="../../src/sync/ServerSchema.cpp" line="+107"/>
        <source>The server&apos;s records are of a newer version (%1) than this program knows (%2): update Tessavar.</source>
        <translation>Die Daten auf dem Server haben eine neuere Version (%1), als dieses Programm kennt (%2): Aktualisieren Sie Tessavar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The server&apos;s records cannot be read: %1</source>
        <translation>Die Daten auf dem Server können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The server&apos;s database %1 is not set up for Tessavar: run tessavar-records init-server URL.</source>
        <extracomment>&quot;tessavar-records init-server URL&quot; is a command to type, left as it is</extracomment>
        <translation>Die Datenbank %1 auf dem Server ist nicht für Tessavar eingerichtet: Führen Sie tessavar-records init-server URL aus.</translation>
    </message>
</context>
<context>
    <name>ServiceLogTab</name>
    <message>
        <location filename="../../src/records/ServiceLogTab.cpp" line="+19"/>
        <location line="+58"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Show &amp;all</source>
        <extracomment>Shows the rows of every controller, not only of the one connected</extracomment>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial</source>
        <extracomment>The controller&apos;s serial number</extracomment>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <extracomment>What came of the command: OK, FAIL, none, not sent, ...</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The rows could not be exported.
%1</source>
        <translation>Die Zeilen konnten nicht exportiert werden.
%1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <location filename="../../src/sync/SharingService.cpp" line="+56"/>
        <source>the server&apos;s records are of version %1; run tessavar-records init-server to bring them up to date</source>
        <extracomment>&quot;tessavar-records init-server&quot; is a command to type, left as it is</extracomment>
        <translation>die Daten auf dem Server haben Version %1; führen Sie tessavar-records init-server aus, um sie zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>SharingStatus</name>
    <message>
        <location filename="../../src/sync/SharingStatus.cpp" line="+22"/>
        <source>Records: on this PC only</source>
        <translation>Gerätedatenbank: nur auf diesem PC</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Records: shared (%1), %n waiting</source>
        <extracomment>%1 the server&apos;s host and port; %n rows of this PC the server does not have yet</extracomment>
        <translation>
            <numerusform>Gerätedatenbank: Abgleich mit %1, %n Eintrag wartet</numerusform>
            <numerusform>Gerätedatenbank: Abgleich mit %1, %n Einträge warten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Records: shared (%1), up to date</source>
        <extracomment>%1 the server&apos;s host and port</extracomment>
        <translation>Gerätedatenbank: Abgleich mit %1, aktuell</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Records: %n waiting, offline since %1</source>
        <extracomment>%n rows of this PC the server does not have yet; %1 a time, or a date and a time</extracomment>
        <translation>
            <numerusform>Gerätedatenbank: %n Eintrag wartet, offline seit %1</numerusform>
            <numerusform>Gerätedatenbank: %n Einträge warten, offline seit %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Records: sync failed: %1</source>
        <translation>Gerätedatenbank: Abgleich fehlgeschlagen: %1</translation>
    </message>
</context>
</TS>
