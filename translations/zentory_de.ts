<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckError</name>
    <message>
        <location filename="../src/windows/checkerror.cpp" line="+25"/>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
</context>
<context>
    <name>CheckOpen</name>
    <message>
        <location filename="../src/windows/checkopen.cpp" line="+85"/>
        <source>Disk Error</source>
        <translation>Datenträgerfehler</translation>
    </message>
</context>
<context>
    <name>CustomReport</name>
    <message>
        <location filename="../src/reports/customchoices.cpp" line="+30"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <location filename="../src/catalogue/fieldlabels.cpp" line="+15"/>
        <source>Asset</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial #</source>
        <translation>Serien-Nr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Install Date</source>
        <translation>Einbaudatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warranty</source>
        <translation>Garantie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Buy Price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Buy Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom1</source>
        <translation>Eigen1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom2</source>
        <translation>Eigen2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/platform/ui/qtmessagebox.cpp" line="+82"/>
        <source>Halt</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="+107"/>
        <source>it is a link to no file</source>
        <translation>es ist ein Verweis auf keine Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+130"/>
        <source>unknown report &quot;%1&quot;; zentory --list-reports lists them</source>
        <translation>unbekannter Bericht „%1“; zentory --list-reports listet sie auf</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>catalogue not found: %1</source>
        <translation>Katalog nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the PDF file would replace the catalogue %1</source>
        <translation>die PDF-Datei würde den Katalog %1 ersetzen</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+35"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>bad --offset &quot;%1&quot;: give X,Y in inches, each from -0.5 to 0.5</source>
        <translation>falscher Wert für --offset „%1“: X,Y in Zoll angeben, jeweils von -0.5 bis 0.5</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>cannot open the catalogue %1: %2</source>
        <translation>der Katalog %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>--report needs a report name</source>
        <translation>--report braucht einen Berichtsnamen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--test-sheet needs a label stock</source>
        <translation>--test-sheet braucht einen Etikettenbogen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--pages needs FROM-TO</source>
        <translation>--pages braucht VON-BIS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown option %1; zentory --help lists them</source>
        <translation>unbekannte Option %1; zentory --help listet sie auf</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>--test-sheet takes --pdf OUT.pdf and --offset X,Y only</source>
        <translation>--test-sheet nimmt nur --pdf AUSGABE.pdf und --offset X,Y</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>unknown label stock &quot;%1&quot;; zentory --list-reports lists them</source>
        <translation>unbekannter Etikettenbogen „%1“; zentory --list-reports listet sie auf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--test-sheet needs --pdf OUT.pdf</source>
        <translation>--test-sheet braucht --pdf AUSGABE.pdf</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>--pdf, --pages and a catalogue go with --report NAME</source>
        <translation>--pdf, --pages und ein Katalog gehören zu --report NAME</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>unknown option --%1 for report %2</source>
        <translation>unbekannte Option --%1 für den Bericht %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report needs --pdf OUT.pdf</source>
        <translation>--report braucht --pdf AUSGABE.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one catalogue only, not %1</source>
        <translation>nur ein Katalog, nicht %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bad page range &quot;%1&quot;: give FROM-TO with 1 &lt;= FROM &lt;= TO</source>
        <translation>falscher Seitenbereich „%1“: VON-BIS mit 1 &lt;= VON &lt;= BIS angeben</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Usage: zentory [CATALOGUE]
       zentory --report NAME --pdf OUT.pdf [--pages FROM-TO] [CATALOGUE]
       zentory --test-sheet STOCK --pdf OUT.pdf [--offset X,Y]
       zentory --list-reports | --help | --version

Without options Zentory opens its window on CATALOGUE, else on the catalogue it used
last.

  --report NAME     print report NAME to a PDF file without a window
                    (names: zentory --list-reports)
  --pdf OUT.pdf     the PDF file to write; needed with --report
  --pages FROM-TO   only pages FROM to TO, counted from 1 (default: every page)
  --test-sheet STOCK  the test sheet of label stock STOCK: each label&apos;s outline
                    and number, to hold against a sheet of labels
  --list-reports    list the report names with their menu items
  --help            show this help
  --version         show the program&apos;s version

CATALOGUE is a .zty file. A report without it reads the catalogue the settings
name; a report only reads it, never changes it.
</source>
        <translation>Aufruf: zentory [KATALOG]
        zentory --report NAME --pdf AUSGABE.pdf [--pages VON-BIS] [KATALOG]
        zentory --test-sheet BOGEN --pdf AUSGABE.pdf [--offset X,Y]
        zentory --list-reports | --help | --version

Ohne Optionen öffnet Zentory sein Fenster mit KATALOG, sonst mit dem zuletzt
verwendeten Katalog.

  --report NAME     Bericht NAME ohne Fenster in eine PDF-Datei drucken
                    (Namen: zentory --list-reports)
  --pdf AUSGABE.pdf die zu schreibende PDF-Datei; nötig mit --report
  --pages VON-BIS   nur die Seiten VON bis BIS, ab 1 gezählt (sonst alle Seiten)
  --test-sheet BOGEN  das Testblatt des Etikettenbogens BOGEN: Umriss und Nummer
                    jedes Etiketts, um es an einen Etikettenbogen zu halten
  --list-reports    die Berichtsnamen mit ihren Menüeinträgen auflisten
  --help            diese Hilfe zeigen
  --version         die Version des Programms zeigen

KATALOG ist eine .zty-Datei. Ein Bericht ohne KATALOG liest den Katalog aus den
Einstellungen; ein Bericht liest ihn nur und ändert ihn nie.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>
Exit codes: 0 written, 1 failed, 2 wrong command line, 3 no asset to print
(nothing written).
</source>
        <translation>
Rückgabewerte: 0 geschrieben, 1 fehlgeschlagen, 2 falscher Aufruf, 3 kein Gerät
zu drucken (nichts geschrieben).
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not UTF-8 text; rename it</source>
        <translation>%1 ist kein UTF-8-Text; bitte umbenennen</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <location filename="../src/catalogue/fieldprintmenu.cpp" line="+15"/>
        <location line="+17"/>
        <location line="+1"/>
        <source>Print Sorted by </source>
        <translation>Drucken, sortiert nach </translation>
    </message>
    <message>
        <location line="-18"/>
        <source> - Short Report</source>
        <translation> - Kurzbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print </source>
        <translation>Drucken: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> List</source>
        <translation>-Liste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> - All Fields Included</source>
        <translation> - alle Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Notes Included</source>
        <translation> - mit Notizen</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <location filename="../src/exchange/conversion.cpp" line="+46"/>
        <source>Source And Target Are The Same File</source>
        <translation>Quelle und Ziel sind dieselbe Datei</translation>
    </message>
    <message>
        <location filename="../src/exchange/csvimport.cpp" line="+51"/>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not an amount</source>
        <translation>%1 „%2“ ist kein Betrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not a date</source>
        <translation>%1 „%2“ ist kein Datum</translation>
    </message>
    <message>
        <location filename="../src/exchange/csvlayout.cpp" line="+36"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peripherals</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture File</source>
        <translation>Bilddatei</translation>
    </message>
</context>
<context>
    <name>exchange::Rows</name>
    <message>
        <location filename="../src/exchange/csvimport.cpp" line="+54"/>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
</context>
<context>
    <name>mainwindow::Finder</name>
    <message>
        <location filename="../src/mainwindow/finder.cpp" line="+411"/>
        <source>Has &quot;%1&quot;</source>
        <translation>Enthält „%1“</translation>
    </message>
</context>
<context>
    <name>mainwindow::MainWindow</name>
    <message>
        <location filename="../src/mainwindow/ui/mainwindowcontrols.cpp" line="+50"/>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Jump to %1</source>
        <translation>Springe zu %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add New Asset</source>
        <translation>Neues Gerät hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Duplicate Asset</source>
        <translation>Gerät duplizieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Asset</source>
        <translation>Gerät löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Asset Contents</source>
        <translation>Geräteangaben sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Operation</source>
        <translation>Letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Matching Asset</source>
        <translation>Passendes Gerät suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes About Asset</source>
        <translation>Notizen zum Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asset Peripherals</source>
        <translation>Zubehör des Geräts</translation>
    </message>
    <message>
        <location line="+31"/>
        <location filename="../src/mainwindow/ui/mainwindowmenus.cpp" line="+89"/>
        <source>View Graphic</source>
        <translation>Grafik anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View Full Size Image</source>
        <translation>Bild in voller Größe anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Add Graphic</source>
        <translation>Grafik zuordnen</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDO</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FIND</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EXTRAS</source>
        <translation>EXTRAS</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Assets</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sort by Supplier:</source>
        <translation>Nach Lieferant:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Total Assets:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/ui/mainwindowmenus.cpp" line="+29"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Zentory File...</source>
        <translation>&amp;Neue Zentory-Datei...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Zentory File ...</source>
        <translation>Zentory-Datei ö&amp;ffnen ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save Zentory File As ...</source>
        <translation>Zentory-Datei speichern &amp;unter ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert To .CSV (comma-delimited) File...</source>
        <translation>In .CSV-Datei (kommagetrennt) umwandeln...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert From .CSV (comma-delimited) File...</source>
        <translation>Aus .CSV-Datei (kommagetrennt) umwandeln...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;Asset</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Graphics</source>
        <translation>G&amp;rafik</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Label Options...</source>
        <translation>Etikettenoptionen...</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>New Graphic</source>
        <translation>Neue Grafik</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>&amp;Custom Fields</source>
        <translation>Eigene &amp;Felder</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Set up Custom Field Names</source>
        <translation>Eigene Feldnamen festlegen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>How to Use Zentory ...</source>
        <translation>Zentory benutzen ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search Zentory Help...</source>
        <translation>Zentory-Hilfe durchsuchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to Zentory Home Page...</source>
        <translation>Zur Zentory-Homepage...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to Quenbry Software...</source>
        <translation>Zu Quenbry Software...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Zentory ...</source>
        <translation>Über Zentory ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/ui/mainwindowview.cpp" line="+323"/>
        <source>Removing deleted assets ...</source>
        <translation>Gelöschte Geräte werden entfernt ...</translation>
    </message>
</context>
<context>
    <name>mainwindow::Session</name>
    <message>
        <location filename="../src/mainwindow/session.cpp" line="+39"/>
        <source>The settings cannot be saved in %1.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Create a New Zentory File</source>
        <translation>Neue Zentory-Datei anlegen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open a Different Zentory File</source>
        <translation>Andere Zentory-Datei öffnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not there any more. It was taken off the list.</source>
        <translation>%1 gibt es nicht mehr. Die Datei wurde aus der Liste genommen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save Zentory File As ...</source>
        <translation>Zentory-Datei speichern unter ...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t Close Zentory</source>
        <translation>Zentory kann nicht geschlossen werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t Copy Zentory</source>
        <translation>Zentory kann nicht kopiert werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The asset could not be saved. Exit and lose the changes?</source>
        <translation>Das Gerät konnte nicht gesichert werden. Beenden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+198"/>
        <location line="+10"/>
        <source>Pick a Graphic File</source>
        <translation>Grafikdatei wählen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The picture file&apos;s name is longer than %1 characters.</source>
        <translation>Der Name der Bilddatei ist länger als %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>mainwindow::Session::Impl</name>
    <message>
        <location filename="../src/mainwindow/sessionlists.cpp" line="+213"/>
        <source>Can&apos;t Add Category</source>
        <translation>Kategorie kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/sessionshow.cpp" line="+48"/>
        <source>Can&apos;t Select Zentory</source>
        <translation>Zentory kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/sessionediting.cpp" line="+42"/>
        <source>Can&apos;t Add New Asset</source>
        <translation>Neues Gerät kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Can&apos;t Delete Asset</source>
        <translation>Gerät kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>„%1“ ist kein Betrag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a date (month/day/year, 1801 to 9999).</source>
        <translation>„%1“ ist kein Datum (Monat/Tag/Jahr, 1801 bis 9999).</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <location line="+5"/>
        <location line="+15"/>
        <source>Can&apos;t Save Asset</source>
        <translation>Gerät kann nicht gesichert werden</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Can&apos;t Add Saved Record</source>
        <translation>Gesicherter Datensatz kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/sessionundo.cpp" line="+59"/>
        <location line="+12"/>
        <location line="+2"/>
        <location line="+9"/>
        <location line="+3"/>
        <location line="+40"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>Can&apos;t Undo</source>
        <translation>Rückgängig nicht möglich</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Can&apos;t Put Undo Save Record</source>
        <translation>Datensatz kann nicht zurückgeschrieben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t Get Undo Old Record</source>
        <translation>Alter Datensatz kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/sessionfind.cpp" line="+19"/>
        <source>No Matching Assets Were Found</source>
        <translation>Keine passenden Geräte gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Matching Asset Entries</source>
        <translation>Passende Geräte suchen</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <location filename="../src/platform/shell/shell.cpp" line="+91"/>
        <source>Zentory Help</source>
        <translation>Zentory-Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search the help</source>
        <translation>Die Hilfe durchsuchen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>No web browser could be started.

The page&apos;s address is:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden.

Die Adresse der Seite ist:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Can&apos;t Open Web Page</source>
        <translation>Webseite kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>platform::ErrorState</name>
    <message>
        <location filename="../src/platform/recordfile/errorstate.cpp" line="+25"/>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Is Already Locked</source>
        <translation>Datei ist bereits gesperrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Not Available</source>
        <translation>Datensatz nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Not Open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key File Must Be Rebuilt</source>
        <translation>Schlüsseldatei muss neu aufgebaut werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Record Declaration</source>
        <translation>Ungültige Datensatzbeschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Already Open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File System Error</source>
        <translation>Dateisystemfehler</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>platform::HelpBrowser</name>
    <message>
        <location filename="../src/platform/shell/shell.cpp" line="-112"/>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages with &quot;%1&quot;</source>
        <translation>Seiten mit „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No page holds these words.</source>
        <translation>Keine Seite enthält diese Wörter.</translation>
    </message>
</context>
<context>
    <name>platform::Picture</name>
    <message>
        <location filename="../src/mainwindow/ui/mainwindowcontrols.cpp" line="-59"/>
        <location filename="../src/platform/images/picturebox.cpp" line="+42"/>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <location filename="../src/platform/images/picturebox.cpp" line="-2"/>
        <source>Picture of the asset</source>
        <translation>Bild des Geräts</translation>
    </message>
    <message>
        <location filename="../src/platform/images/pictureloader.cpp" line="+159"/>
        <source>No Image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <location filename="../src/reports/ui/reportrun.cpp" line="+48"/>
        <source>Report Error</source>
        <translation>Berichtsfehler</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Not every page could be written to the temporary folder %1; the preview shows only the pages that were.</source>
        <translation>Nicht jede Seite konnte in den temporären Ordner %1 geschrieben werden; die Vorschau zeigt nur die geschriebenen Seiten.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../src/reports/headlessrun.cpp" line="+135"/>
        <source>cannot read the catalogue: %1</source>
        <translation>der Katalog kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+23"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/reports/reportdriver.cpp" line="+86"/>
        <source>1 label has no code: its value holds characters the code cannot hold, or is too long for the label.</source>
        <translation>1 Etikett hat keinen Code: sein Wert enthält Zeichen, die der Code nicht fassen kann, oder ist zu lang für das Etikett.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 labels have no code: their values hold characters the code cannot hold, or are too long for the label.</source>
        <translation>%1 Etiketten haben keinen Code: ihre Werte enthalten Zeichen, die der Code nicht fassen kann, oder sind zu lang für das Etikett.</translation>
    </message>
    <message>
        <location filename="../src/reports/ui/reportrun.cpp" line="+126"/>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <location filename="../src/reports/headlessrun.cpp" line="-9"/>
        <source>no page to write</source>
        <translation>keine Seite zu schreiben</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>no asset to print</source>
        <translation>kein Gerät zu drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no page in the range %1-%2 (the report has %3)</source>
        <translation>keine Seite im Bereich %1-%2 (der Bericht hat %3)</translation>
    </message>
    <message>
        <location filename="../src/reports/labelstocks.cpp" line="+199"/>
        <source>bad --offset &quot;%1&quot;: give X,Y in inches, each from -0.5 to 0.5</source>
        <translation>falscher Wert für --offset „%1“: X,Y in Zoll angeben, jeweils von -0.5 bis 0.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bad --code &quot;%1&quot;: give none, qr or code128</source>
        <translation>falscher Wert für --code „%1“: none, qr oder code128 angeben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bad --code-field &quot;%1&quot;: give a label number from 1 to 18</source>
        <translation>falscher Wert für --code-field „%1“: eine Feldnummer von 1 bis 18 angeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>bad --start &quot;%1&quot;: give a label from 1 to %2</source>
        <translation>falscher Wert für --start „%1“: ein Etikett von 1 bis %2 angeben</translation>
    </message>
</context>
<context>
    <name>reports::DesktopReportWindows</name>
    <message>
        <location filename="../src/reports/ui/desktopreportwindows.cpp" line="+94"/>
        <source>The labels are laid out on a %1 sheet; they are printed on %1 paper.</source>
        <translation>Die Etiketten sind auf einem %1-Bogen angeordnet; sie werden auf %1-Papier gedruckt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>reports::JumpWindow</name>
    <message>
        <location filename="../src/reports/ui/previewdialogs.cpp" line="+31"/>
        <source>Jump to a Report Page</source>
        <translation>Zu einer Berichtsseite springen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a page of the report</source>
        <translation>Eine Seite des Berichts wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jump to the selected page</source>
        <translation>Zur gewählten Seite springen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel this selection</source>
        <translation>Diese Auswahl abbrechen</translation>
    </message>
</context>
<context>
    <name>reports::LabelOptionsWindow</name>
    <message>
        <location filename="../src/reports/ui/labeloptionswindow.cpp" line="+48"/>
        <location line="+154"/>
        <source>Label Options</source>
        <translation>Etikettenoptionen</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Printer Offset</source>
        <translation>Druckerversatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimeter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Across (+ right):</source>
        <translation>&amp;Quer (+ rechts):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Down (+ down):</source>
        <translation>&amp;Längs (+ unten):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Code on Each Label</source>
        <translation>Code auf jedem Etikett</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;Test Sheet...</source>
        <translation>&amp;Testblatt drucken...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Stock:</source>
        <translation>&amp;Bogen:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> in</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The label options could not be written to %1.</source>
        <translation>Die Etikettenoptionen konnten nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>reports::Labels</name>
    <message>
        <location filename="../src/reports/labelstocks.cpp" line="+20"/>
        <source>Label stocks also take:
  --start N         the first label to use on the first sheet (default 1)
  --offset X,Y      move the printing X inches right and Y down (-0.5 to 0.5)
  --code KIND       none, qr or code128: a code on every label
  --code-field N    the label number (1-18) of the field the code holds
  Without them, what Labels &gt; Label Options... keeps for the stock.</source>
        <translation>Etikettenbögen nehmen außerdem:
  --start N         das erste Etikett auf dem ersten Bogen (sonst 1)
  --offset X,Y      den Druck X Zoll nach rechts und Y nach unten schieben (-0.5 bis 0.5)
  --code ART        none, qr oder code128: ein Code auf jedem Etikett
  --code-field N    die Feldnummer (1-18) des Felds, das der Code enthält
  Ohne sie gilt, was Etiketten &gt; Etikettenoptionen... für den Bogen festhält.</translation>
    </message>
</context>
<context>
    <name>reports::Menu</name>
    <message>
        <location line="-200"/>
        <source>Print Address Labels (1&quot; x 2.63&quot;)</source>
        <translation>Adressetiketten drucken (1&quot; x 2.63&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Business Cards (2&quot; x 3.5&quot;)</source>
        <translation>Visitenkarten drucken (2&quot; x 3.5&quot;)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Diskette Labels (2.75&quot; x 2.75&quot;)</source>
        <translation>Diskettenetiketten drucken (2.75&quot; x 2.75&quot;)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Note Cards (3.75&quot; x 5&quot;)</source>
        <translation>Karteikarten drucken (3.75&quot; x 5&quot;)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Return Address Labels (.5&quot; x 1.75&quot;)</source>
        <translation>Absenderetiketten drucken (.5&quot; x 1.75&quot;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print File Folder Labels (.5&quot; x 3&quot;)</source>
        <translation>Ordneretiketten drucken (.5&quot; x 3&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Address Labels A4 (63.5 x 38.1 mm)</source>
        <translation>Adressetiketten A4 drucken (63.5 x 38.1 mm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Address Labels A4 (99.1 x 38.1 mm)</source>
        <translation>Adressetiketten A4 drucken (99.1 x 38.1 mm)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Mini Address Labels A4 (38.1 x 21.2 mm)</source>
        <translation>Mini-Adressetiketten A4 drucken (38.1 x 21.2 mm)</translation>
    </message>
</context>
<context>
    <name>reports::PreviewState</name>
    <message>
        <location filename="../src/reports/ui/previewstate.cpp" line="+136"/>
        <source>No pages in the chosen range</source>
        <translation>Keine Seiten im gewählten Bereich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No Zoom</source>
        <translation>Kein Zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (Page Width)</source>
        <translation>Zoom (Seitenbreite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (50%)</source>
        <translation>Zoom (50%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (75%)</source>
        <translation>Zoom (75%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (100%)</source>
        <translation>Zoom (100%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (200%)</source>
        <translation>Zoom (200%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom (300%)</source>
        <translation>Zoom (300%)</translation>
    </message>
</context>
<context>
    <name>reports::PrintPagesWindow</name>
    <message>
        <location filename="../src/reports/ui/printpages.cpp" line="+23"/>
        <source>Choose Pages to Print</source>
        <translation>Zu druckende Seiten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose Print Range</source>
        <translation>Druckbereich wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From page</source>
        <translation>Von Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To page</source>
        <translation>Bis Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start at &amp;label:</source>
        <translation>Beginnen bei &amp;Etikett:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Counted across, then down; 1 to %1</source>
        <translation>Erst quer, dann längs gezählt; 1 bis %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>reports::ProgressWindow</name>
    <message>
        <location filename="../src/reports/ui/progresswindow.cpp" line="+55"/>
        <source>% Completed</source>
        <translation>% erledigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress...</source>
        <translation>Fortschritt...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generating Report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
</context>
<context>
    <name>reports::ReportPreviewWindow</name>
    <message>
        <location filename="../src/reports/ui/reportpreview.cpp" line="+46"/>
        <source>No &amp;Zoom</source>
        <translation>Kein &amp;Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Zoom</source>
        <translation>Kein Zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;50 Percent</source>
        <translation>&amp;50 Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;75 Percent</source>
        <translation>&amp;75 Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;100 Percent</source>
        <translation>&amp;100 Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;200 Percent</source>
        <translation>&amp;200 Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;300 Percent</source>
        <translation>&amp;300 Prozent</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Select the number of thumbnails in a row</source>
        <translation>Anzahl der Seiten nebeneinander wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the number of thumbnails in a column</source>
        <translation>Anzahl der Seiten untereinander wählen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Report pages</source>
        <translation>Berichtsseiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter a page number from %1 to %2</source>
        <translation>Eine Seitenzahl von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Save the report as a PDF file</source>
        <translation>Den Bericht als PDF-Datei speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+64"/>
        <source>Exit without printing the report</source>
        <translation>Beenden, ohne den Bericht zu drucken</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next Page(s)</source>
        <translation>&amp;Nächste Seite(n)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View the next page or pages of the report</source>
        <translation>Die nächste(n) Seite(n) des Berichts zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Previous Page(s)</source>
        <translation>&amp;Vorige Seite(n)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Jump to a page</source>
        <translation>Zu einer Seite &amp;springen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump to a specific page of the report</source>
        <translation>Zu einer bestimmten Seite des Berichts springen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Change Display</source>
        <translation>Anzeige ä&amp;ndern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the number of pages displayed</source>
        <translation>Die Anzahl der gezeigten Seiten ändern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print this report</source>
        <translation>Diesen Bericht drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom in on a page of the report</source>
        <translation>Eine Seite des Berichts vergrößern</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Across:</source>
        <translation>&amp;Nebeneinander:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Down:</source>
        <translation>&amp;Untereinander:</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t write the PDF file %1</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>reports::SelectWindow</name>
    <message>
        <location filename="../src/reports/ui/previewdialogs.cpp" line="+15"/>
        <source>Change the Report Display</source>
        <translation>Berichtsanzeige ändern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages Displayed</source>
        <translation>Gezeigte Seiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Across</source>
        <translation>Neben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Unter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>reports::custom</name>
    <message>
        <location filename="../src/reports/ui/customreport.cpp" line="+54"/>
        <source>Zentory - Custom Report</source>
        <translation>Zentory - Eigener Bericht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page #</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--fields takes label numbers 1-18, notes and extras, comma-separated</source>
        <translation>--fields nimmt Feldnummern 1-18, notes und extras, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+32"/>
        <source>Custom Report</source>
        <translation>Eigener Bericht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>customreport2, the custom report, also takes:
  --sort LABEL      order and range by the field labelled LABEL, as the
                    labels stand (letter case counts); other text: the
                    order of the file, no range
  --from TEXT       first value of the range (dates as year/month/day)
  --to TEXT         last value of the range
  --fields LIST     columns to print: label numbers 1-18, notes, extras,
                    comma-separated (e.g. 1,2,8,notes); none: only the
                    separating lines</source>
        <translation>customreport2, der eigene Bericht, nimmt außerdem:
  --sort FELD       Reihenfolge und Bereich nach dem Feld mit dem Namen FELD,
                    wie die Feldnamen lauten (Groß-/Kleinschreibung zählt);
                    anderer Text: die Reihenfolge der Datei, kein Bereich
  --from TEXT       erster Wert des Bereichs (Daten als Jahr/Monat/Tag)
  --to TEXT         letzter Wert des Bereichs
  --fields LISTE    zu druckende Spalten: Feldnummern 1-18, notes, extras,
                    durch Kommas getrennt (z. B. 1,2,8,notes); keine: nur die
                    Trennlinien</translation>
    </message>
</context>
<context>
    <name>reports::custom::CustomOptionsWindow</name>
    <message>
        <location filename="../src/reports/ui/customoptionswindow.cpp" line="+79"/>
        <source>Set Custom Report Options</source>
        <translation>Eigener Bericht: Optionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select Options for Printing</source>
        <translation>Optionen für den Druck</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Fields to print:</source>
        <translation>Zu druckende Felder:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sort By:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select printing Range</source>
        <translation>Druckbereich wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print from:</source>
        <translation>Drucken von:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>windows</name>
    <message>
        <location filename="../src/windows/createcatalogue.cpp" line="+25"/>
        <source>Can&apos;t Create File</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t Open New File</source>
        <translation>Neue Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t Add First Record</source>
        <translation>Erster Datensatz kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location filename="../src/windows/standardwarning.cpp" line="+31"/>
        <source>%1 key file is invalid.  Do you want to rebuild the key?</source>
        <translation>Die Schlüsseldatei von %1 ist ungültig.  Soll der Schlüssel neu aufgebaut werden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Key</source>
        <translation>Ungültiger Schlüssel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Invalid File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: (%1) accessing %2.  Press OK to end this application.</source>
        <translation>Fehler: (%1) beim Zugriff auf %2.  OK beendet das Programm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid File!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Key!</source>
        <translation>Ungültiger Schlüssel!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Rebuild Error</source>
        <translation>Fehler beim Neuaufbau des Schlüssels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: (%1) repairing key for %2.  Press OK to end this application.</source>
        <translation>Fehler: (%1) beim Reparieren des Schlüssels von %2.  OK beendet das Programm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Rebuilding Key!</source>
        <translation>Fehler beim Neuaufbau des Schlüssels!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>File Creation Error</source>
        <translation>Fehler beim Anlegen der Datei</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Error: (%1) creating %2.  Press OK to end this application.</source>
        <translation>Fehler: (%1) beim Anlegen von %2.  OK beendet das Programm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>File Creation Error!</source>
        <translation>Fehler beim Anlegen der Datei!</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Error: (%1) opening created file:%2.  Press OK to end this application.</source>
        <translation>Fehler: (%1) beim Öffnen der angelegten Datei:%2.  OK beendet das Programm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File (%1) could not be opened.  Error: %2.</source>
        <translation>Die Datei (%1) konnte nicht geöffnet werden.  Fehler: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Access Error</source>
        <translation>Fehler beim Dateizugriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: (%1) attempting to access a record from the %2 file.  Returning to previous window.</source>
        <translation>Fehler: (%1) beim Lesen eines Datensatzes der Datei %2.  Zurück zum vorigen Fenster.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Retrieval Error</source>
        <translation>Fehler beim Lesen des Datensatzes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: (%1) attempting to open the current VIEW. Filter and Range Limits ignored.</source>
        <translation>Fehler: (%1) beim Öffnen der aktuellen Ansicht. Filter und Bereichsgrenzen werden nicht beachtet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View Open Error</source>
        <translation>Fehler beim Öffnen der Ansicht</translation>
    </message>
    <message>
        <location filename="../src/windows/ui/csvconversion.cpp" line="+138"/>
        <source>%1 already exists.  Do you want to replace it?</source>
        <translation>%1 gibt es schon.  Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 asset was written to %1.</source>
        <translation>1 Gerät wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 assets were written to %2.</source>
        <translation>%1 Geräte wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 deleted or unnamed entries were written with them.</source>
        <translation>%1 gelöschte oder namenlose Einträge wurden mitgeschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 asset was converted into %1.</source>
        <translation>1 Gerät wurde in %1 umgewandelt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 assets were converted into %2.</source>
        <translation>%1 Geräte wurden in %2 umgewandelt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns not known, left out: %1.</source>
        <translation>Unbekannte Spalten, ausgelassen: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 line was skipped.</source>
        <translation>1 Zeile wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines were skipped.</source>
        <translation>%1 Zeilen wurden übersprungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 line had values that could not be read.</source>
        <translation>1 Zeile hatte Werte, die nicht gelesen werden konnten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines had values that could not be read.</source>
        <translation>%1 Zeilen hatten Werte, die nicht gelesen werden konnten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Converting File</source>
        <translation>Datei wird umgewandelt</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select File to Convert to .CSV</source>
        <translation>Datei zum Umwandeln in .CSV wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zentory|*.ZTY|ALL|*.*</source>
        <translation>Zentory|*.ZTY|ALLE|*.*</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+14"/>
        <location line="+20"/>
        <source>Converting File from .CSV</source>
        <translation>Datei wird aus .CSV umgewandelt</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Select File to Convert from .CSV</source>
        <translation>Datei zum Umwandeln aus .CSV wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma-Delimited|*.CSV|ALL|*.*</source>
        <translation>Kommagetrennt|*.CSV|ALLE|*.*</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The column name &quot;%1&quot; fits more than one field.  Rename the column and convert again.</source>
        <translation>Der Spaltenname „%1“ passt zu mehr als einem Feld.  Bitte die Spalte umbenennen und neu umwandeln.</translation>
    </message>
</context>
<context>
    <name>windows::AboutBox</name>
    <message>
        <location filename="../src/windows/ui/aboutbox.cpp" line="+36"/>
        <source>About Zentory</source>
        <translation>Über Zentory</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zentory v5.1</source>
        <translation>Zentory v5.1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written by:</source>
        <translation>Geschrieben von:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quenbry Software</source>
        <translation>Quenbry Software</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Copyright © 1998-2026 Quenbry Software</source>
        <translation>Copyright © 1998-2026 Quenbry Software</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>windows::CustomNamesDialog</name>
    <message>
        <location filename="../src/windows/ui/customnames.cpp" line="+22"/>
        <location line="+7"/>
        <source>Set Field Names</source>
        <translation>Feldnamen festlegen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Default Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Custom Name</source>
        <translation>Eigener Name</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset to Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>windows::GetFindStringDialog</name>
    <message>
        <location filename="../src/windows/ui/getfindstring.cpp" line="+18"/>
        <source>Find Matching Entries</source>
        <translation>Passende Einträge suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Find what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ignore Upper/Lower Case</source>
        <translation>&amp;Groß-/Kleinschreibung nicht beachten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>windows::GraphicDialog</name>
    <message>
        <location filename="../src/windows/ui/graphicwindow.cpp" line="+53"/>
        <source>Display Graphic</source>
        <translation>Grafik anzeigen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture of the asset</source>
        <translation>Bild des Geräts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>windows::ImportColumns</name>
    <message>
        <location filename="../src/windows/ui/importcolumns.cpp" line="+58"/>
        <source>Import Columns</source>
        <translation>Spalten einlesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The columns of this file are not known. Pick the field each column goes into, or (skip) to leave it out.</source>
        <translation>Die Spalten dieser Datei sind unbekannt. Wählen Sie für jede Spalte ihr Feld oder (auslassen), um sie wegzulassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;First line holds column names</source>
        <translation>&amp;Erste Zeile enthält Spaltennamen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Field of %1</source>
        <translation>Feld für %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(skip)</source>
        <translation>(auslassen)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Pick the column that holds the asset&apos;s name.</source>
        <translation>Wählen Sie die Spalte mit dem Namen des Geräts.</translation>
    </message>
</context>
<context>
    <name>windows::NoteDialog</name>
    <message>
        <location filename="../src/windows/ui/notewindow.cpp" line="+133"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Zentory Notes Page</source>
        <translation>Zentory – Notizen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zentory Peripherals Page</source>
        <translation>Zentory – Zubehör</translation>
    </message>
</context>
<context>
    <name>windows::Notice</name>
    <message>
        <location filename="../src/windows/ui/notices.cpp" line="+27"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>New File Opened</source>
        <translation>Neue Datei geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First Time User</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A New Zentory File was opened using the</source>
        <translation>Eine neue Zentory-Datei wurde unter dem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>name &apos;NewFile.zty&apos;.</source>
        <translation>Namen &apos;NewFile.zty&apos; geöffnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you would like to rename this file, use the</source>
        <translation>Um diese Datei umzubenennen, verwenden Sie den</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Menu command &apos;Save Zentory File As..&apos;</source>
        <translation>Befehl &apos;Zentory-Datei speichern unter..&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and give the file a different name.</source>
        <translation>im Menü Datei und geben Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you would like to open an existing file, use the</source>
        <translation>Um eine vorhandene Datei zu öffnen, verwenden Sie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Menu command &apos;Open Zentory File&apos;.</source>
        <translation>den Befehl &apos;Zentory-Datei öffnen&apos; im Menü Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When you open this program in the future, it will</source>
        <translation>Künftig öffnet das Programm beim Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>automatically open the last Zentory file you</source>
        <translation>automatisch die zuletzt verwendete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>used.</source>
        <translation>Zentory-Datei.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>How to Add Asset Entries</source>
        <translation>Geräte eintragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please press ADD to enter a new Asset.</source>
        <translation>Bitte NEU drücken, um ein neues Gerät einzutragen.</translation>
    </message>
</context>
<context>
    <name>windows::ProgressWindow</name>
    <message>
        <location filename="../src/windows/ui/csvconversion.cpp" line="-165"/>
        <source>Converting Record #:</source>
        <translation>Datensatz Nr.:</translation>
    </message>
</context>
<context>
    <name>windows::SplashWindow</name>
    <message>
        <location filename="../src/windows/ui/splashwindow.cpp" line="+51"/>
        <source>Zentory</source>
        <translation>Zentory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version 5.1</source>
        <translation>Version 5.1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copyright © 1998-2026 Quenbry Software</source>
        <translation>Copyright © 1998-2026 Quenbry Software</translation>
    </message>
</context>
</TS>
