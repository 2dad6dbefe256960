<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="fi_FI">
<context>
    <name>records</name>
    <message numerus="yes">
        <source>Tallennukseen mahtuu %n siirtoa, joten pelistä tallennettiin vain sen %n ensimmäistä siirtoa.</source>
        <translation>
            <numerusform>Tallennukseen mahtuu %n siirto, joten pelistä tallennettiin vain sen ensimmäinen siirto.</numerusform>
            <numerusform>Tallennukseen mahtuu %n siirtoa, joten pelistä tallennettiin vain sen %n ensimmäistä siirtoa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::GamePathChart</name>
    <message numerus="yes">
        <source>vähintään %n siirtoa jäljellä</source>
        <translation>
            <numerusform>vähintään %n siirto jäljellä</numerusform>
            <numerusform>vähintään %n siirtoa jäljellä</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::HintController</name>
    <message numerus="yes">
        <source>Vielä vähintään
%n siirtoa</source>
        <translation>
            <numerusform>Vielä vähintään
%n siirto</numerusform>
            <numerusform>Vielä vähintään
%n siirtoa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::LayoutEditorWindow</name>
    <message numerus="yes">
        <source>Vähintään %n siirtoa</source>
        <translation>
            <numerusform>Vähintään %n siirto</numerusform>
            <numerusform>Vähintään %n siirtoa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::PuzzleChooser</name>
    <message numerus="yes">
        <source>Paras %n siirtoa%1, %2</source>
        <translation>
            <numerusform>Paras %n siirto%1, %2</numerusform>
            <numerusform>Paras %n siirtoa%1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   %n siirtoa</source>
        <translation>
            <numerusform>%1   %n siirto</numerusform>
            <numerusform>%1   %n siirtoa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::PuzzleCodeBox</name>
    <message numerus="yes">
        <source>Vähintään %n siirtoa</source>
        <translation>
            <numerusform>Vähintään %n siirto</numerusform>
            <numerusform>Vähintään %n siirtoa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::PuzzleGame</name>
    <message numerus="yes">
        <source>%1 – Tehtävä (%n siirtoa)</source>
        <translation>
            <numerusform>%1 – Tehtävä (%n siirto)</numerusform>
            <numerusform>%1 – Tehtävä (%n siirtoa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 – Arvottu tehtävä (%n siirtoa)</source>
        <translation>
            <numerusform>%1 – Arvottu tehtävä (%n siirto)</numerusform>
            <numerusform>%1 – Arvottu tehtävä (%n siirtoa)</numerusform>
        </translation>
    </message>
</context>
</TS>
