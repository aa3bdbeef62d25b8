<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>qor::MyHoursPage</name>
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
    <name>WorkTimerTray</name>
    <message>
        <source>This week: %1 of %2</source>
        <translation>Deze week: %1 van %2</translation>
    </message>
</context>
<context>
    <name>DesktopText</name>
    <message>
        <source>Work day complete</source>
        <translation>Werkdag voltooid</translation>
    </message>
    <message>
        <source>Time worked: %1. Overtime counts from now.</source>
        <translation>Gewerkte tijd: %1. Vanaf nu telt het als overwerk.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Ready to start working</source>
        <translation>Klaar om te beginnen</translation>
    </message>
    <message>
        <source>Currently working</source>
        <translation>Aan het werk</translation>
    </message>
    <message>
        <source>Work paused</source>
        <translation>Werk gepauzeerd</translation>
    </message>
    <message>
        <source>Worked: %1</source>
        <translation>Gewerkt: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Resterend: %1</translation>
    </message>
    <message>
        <source>Overtime: %1</source>
        <translation>Overwerk: %1</translation>
    </message>
    <message>
        <source>Check your time</source>
        <translation>Controleer je tijd</translation>
    </message>
    <message>
        <source>The computer slept from %1 to %2 while the timer ran.</source>
        <translation>De computer sliep van %1 tot %2 terwijl de timer liep.</translation>
    </message>
    <message>
        <source>Count as work</source>
        <translation>Als werk tellen</translation>
    </message>
    <message>
        <source>The timer has run since %1.</source>
        <translation>De timer loopt al sinds %1.</translation>
    </message>
    <message>
        <source>Keep running</source>
        <translation>Laten lopen</translation>
    </message>
    <message>
        <source>Pause at %1</source>
        <translation>Pauzeren om %1</translation>
    </message>
    <message>
        <source>The computer&apos;s clock is behind your saved work of %1. The timer stays paused until the clock is right.</source>
        <translation>De klok van de computer loopt achter op je opgeslagen werk van %1. De timer blijft gepauzeerd tot de klok klopt.</translation>
    </message>
    <message>
        <source>Your time could not be saved</source>
        <translation>Je tijd kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Your waiting bookings could not be saved</source>
        <translation>Je wachtende boekingen konden niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Your settings could not be saved</source>
        <translation>Je instellingen konden niet worden opgeslagen</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <translation>de schijf is vol (%1)</translation>
    </message>
    <message>
        <source>no permission to write %1</source>
        <translation>geen toestemming om %1 te schrijven</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>qor::WorkTimeTrackerScreen</name>
    <message>
        <source>My hours</source>
        <translation>Mijn uren</translation>
    </message>
    <message>
        <source>Current Work Time</source>
        <translation>Huidige werktijd</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Overwerk</translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Est. stop</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>OVERTIME REACHED!</source>
        <translation>OVERWERK BEREIKT!</translation>
    </message>
    <message>
        <source>Overtime: </source>
        <translation>Overwerk: </translation>
    </message>
    <message>
        <source>Nothing will be booked in MultiPress without an employee and an operation</source>
        <translation>Zonder medewerker en bewerking wordt niets in MultiPress geboekt</translation>
    </message>
    <message>
        <source>Not booked: no employee/operation chosen</source>
        <translation>Niet geboekt: geen medewerker/bewerking gekozen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>The timer runs without MultiPress</source>
        <translation>De timer loopt zonder MultiPress</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>%1 bookings waiting</source>
        <translation>%1 boekingen wachten</translation>
    </message>
    <message>
        <source>Pause not booked in MultiPress</source>
        <translation>Pauze niet geboekt in MultiPress</translation>
    </message>
    <message>
        <source>Resume not booked in MultiPress</source>
        <translation>Hervatten niet geboekt in MultiPress</translation>
    </message>
    <message>
        <source>Reset not booked in MultiPress</source>
        <translation>Reset niet geboekt in MultiPress</translation>
    </message>
    <message>
        <source>Start not booked in MultiPress</source>
        <translation>Start niet geboekt in MultiPress</translation>
    </message>
    <message>
        <source>MultiPress did not answer in time</source>
        <translation>MultiPress antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>MultiPress refused it (status %1)</source>
        <translation>MultiPress weigerde het (status %1)</translation>
    </message>
    <message>
        <source>MultiPress sent an unreadable reply</source>
        <translation>MultiPress gaf een onleesbaar antwoord</translation>
    </message>
    <message>
        <source>MultiPress does not list this operation for the employee</source>
        <translation>MultiPress kent deze bewerking niet voor de medewerker</translation>
    </message>
    <message>
        <source>MultiPress answered with a redirect (status %1)</source>
        <translation>MultiPress antwoordde met een omleiding (status %1)</translation>
    </message>
    <message>
        <source>MultiPress said: %1</source>
        <translation>MultiPress meldde: %1</translation>
    </message>
    <message>
        <source>No connection to MultiPress</source>
        <translation>Geen verbinding met MultiPress</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Reset bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the work timer?

This will stop the current session. The log file cannot be written now; the session is added to it as soon as it can be.</source>
        <translation>Weet je zeker dat je de werktimer wilt resetten?

Dit stopt de huidige sessie. Het logbestand kan nu niet worden geschreven; de sessie wordt eraan toegevoegd zodra dat kan.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the work timer?

This will stop the current session and save it to the log file.</source>
        <translation>Weet je zeker dat je de werktimer wilt resetten?

Dit stopt de huidige sessie en slaat die op in het logbestand.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Give up the booking of %1? MultiPress will not get it; the bookings behind it go on.</source>
        <translation>De boeking van %1 opgeven? MultiPress krijgt hem niet; de boekingen erachter gaan door.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Houden</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Medewerker</translation>
    </message>
    <message>
        <source>Choose an employee</source>
        <translation>Kies een medewerker</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Choose an operation</source>
        <translation>Kies een bewerking</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
