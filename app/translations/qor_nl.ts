<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MyHoursPage</name>
    <message>
        <source>My hours</source>
        <translation>Mijn uren</translation>
    </message>
    <message>
        <source>Earlier week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Volgende week</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Start – stop</source>
        <translation>Start – stop</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Gewerkt</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Worked this week</source>
        <translation>Gewerkt deze week</translation>
    </message>
    <message>
        <source>Balance this week</source>
        <translation>Saldo deze week</translation>
    </message>
    <message>
        <source>Overtime balance, all weeks</source>
        <translation>Overurensaldo, alle weken</translation>
    </message>
    <message>
        <source>All weeks</source>
        <translation>Alle weken</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Weeks to save</source>
        <translation>Op te slaan weken</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Opslaan als CSV...</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Het bestand kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>my-hours.csv</source>
        <translation>mijn-uren.csv</translation>
    </message>
    <message>
        <source>my-hours-week-%1.csv</source>
        <translation>mijn-uren-week-%1.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>WorkHoursCsv</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>First start</source>
        <translation>Eerste start</translation>
    </message>
    <message>
        <source>Last stop</source>
        <translation>Laatste stop</translation>
    </message>
    <message>
        <source>Worked (minutes)</source>
        <translation>Gewerkt (minuten)</translation>
    </message>
    <message>
        <source>Worked (h:mm)</source>
        <translation>Gewerkt (u:mm)</translation>
    </message>
    <message>
        <source>Worked (hours)</source>
        <translation>Gewerkt (uren)</translation>
    </message>
    <message>
        <source>Difference (minutes)</source>
        <translation>Verschil (minuten)</translation>
    </message>
    <message>
        <source>Difference (h:mm)</source>
        <translation>Verschil (u:mm)</translation>
    </message>
</context>
<context>
    <name>WorkHoursText</name>
    <message>
        <source>running</source>
        <translation>loopt</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>1 line could not be used</source>
        <translation>1 regel kon niet worden gebruikt</translation>
    </message>
    <message>
        <source>%1 lines could not be used</source>
        <translation>%1 regels konden niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>WorkTimeTrackerScreen</name>
    <message>
        <source>My hours</source>
        <translation>Mijn uren</translation>
    </message>
</context>
<context>
    <name>WorkTimerTray</name>
    <message>
        <source>This week: %1 of %2</source>
        <translation>Deze week: %1 van %2</translation>
    </message>
</context>
</TS>
