<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>board</name>
    <message>
        <source>Peli on saavuttanut 1000 siirtoa. Siirtoa ei voi enää tallentaa.</source>
        <translation>The game has reached 1000 moves. No more moves can be recorded.</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>Ei käyttöoikeutta.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Toiminto ei ole sallittu.</source>
        <translation>Operation not permitted.</translation>
    </message>
    <message>
        <source>Levy on vain luettavissa.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Levy on täynnä.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Levytilan kiintiö on täynnä.</source>
        <translation>The disk quota is full.</translation>
    </message>
    <message>
        <source>Tiedosto kasvaisi liian suureksi.</source>
        <translation>The file would grow too large.</translation>
    </message>
    <message>
        <source>Tiedostoa tai kansiota ei ole.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Polussa on tiedosto kansion paikalla.</source>
        <translation>The path has a file where a folder should be.</translation>
    </message>
    <message>
        <source>Tiedoston paikalla on kansio.</source>
        <translation>There is a folder where the file should be.</translation>
    </message>
    <message>
        <source>Tiedoston nimi on liian pitkä.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Liian monta symbolista linkkiä.</source>
        <translation>Too many symbolic links.</translation>
    </message>
    <message>
        <source>Liian monta tiedostoa auki.</source>
        <translation>Too many open files.</translation>
    </message>
    <message>
        <source>Tiedosto on varattu.</source>
        <translation>The file is busy.</translation>
    </message>
    <message>
        <source>Levyn luku- tai kirjoitusvirhe.</source>
        <translation>Disk read or write error.</translation>
    </message>
    <message>
        <source>Kansiota %1 ei ole.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ei ole kansio.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Tiedosto on kirjoitussuojattu.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Kansioon ei voi kirjoittaa.</source>
        <translation>The folder cannot be written to.</translation>
    </message>
    <message>
        <source>Tiedostoa ei voitu avata.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Levy voi olla täynnä, tai kirjoitus jäi kesken.</source>
        <translation>The disk may be full, or the writing was cut short.</translation>
    </message>
    <message>
        <source>Tiedostoa ei voitu lukea.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Uutta tiedostoa ei voitu panna vanhan tilalle; vanha jäi ennalleen.</source>
        <translation>The new file could not take the place of the old one; the old one was left as it was.</translation>
    </message>
    <message>
        <source>Tiedoston käsittely epäonnistui.</source>
        <translation>Handling the file failed.</translation>
    </message>
    <message>
        <source>Nimiä ei voitu lukea tiedostosta %1.</source>
        <translation>Names could not be read from the file %1.</translation>
    </message>
    <message>
        <source>Tiedosto ei ole JSON-muotoa (virhe kohdassa %1).</source>
        <translation>The file is not in JSON format (error at position %1).</translation>
    </message>
    <message>
        <source>Tiedoston rakenne on väärä.</source>
        <translation>The file is not laid out as it should be.</translation>
    </message>
    <message>
        <source>Pelaajan nimi ”%1” ei kelpaa.</source>
        <translation>The player name “%1” is not valid.</translation>
    </message>
    <message>
        <source>Pelaajan ”%1” tuloksissa on virhe.</source>
        <translation>There is an error in the results of player “%1”.</translation>
    </message>
    <message>
        <source>Pelaajan ”%1” tuloksissa on virhe: tehtävän tunnus ”%2” ei kelpaa.</source>
        <translation>There is an error in the results of player “%1”: the puzzle id “%2” is not valid.</translation>
    </message>
    <message>
        <source>Pelaajan ”%1” tehtävän %2 tiedot ovat virheelliset.</source>
        <translation>The results of player “%1” for puzzle %2 are not valid.</translation>
    </message>
    <message>
        <source>Tiedosto on liian suuri (yli %1 Mt).</source>
        <translation>The file is too large (over %1 MB).</translation>
    </message>
    <message>
        <source>Tiedoston on kirjoittanut pelin uudempi versio.</source>
        <translation>The file was written by a newer version of the game.</translation>
    </message>
    <message>
        <source>Tehtävien tuloksia ei voitu lukea tiedostosta Tehtavat.json.</source>
        <translation>Puzzle results could not be read from the file Tehtavat.json.</translation>
    </message>
    <message>
        <source>Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.</source>
        <translation>The puzzle result could not be saved to the file Tehtavat.json.</translation>
    </message>
    <message>
        <source>Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, ennen kuin se voidaan lukea.</source>
        <translation>The file was left as it was, and no puzzle results are saved until it can be read.</translation>
    </message>
    <message>
        <source>Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, ennen kuin se on korjattu.</source>
        <translation>The file was left as it was, and no puzzle results are saved until it has been mended.</translation>
    </message>
    <message>
        <source>Tulos ei ole mahdollinen.</source>
        <translation>The result is not possible.</translation>
    </message>
    <message>
        <source>  tarkistussumma ei täsmää</source>
        <translation>  checksum does not match</translation>
    </message>
    <message>
        <source>  nimi ei täsmää</source>
        <translation>  name does not match</translation>
    </message>
    <message>
        <source>  pisteet ei täsmää</source>
        <translation>  points do not match</translation>
    </message>
    <message>
        <source>Tuloksia ei voitu lukea tiedostosta Tulos.dat.</source>
        <translation>Results could not be read from the file Tulos.dat.</translation>
    </message>
    <message>
        <source>Tiedostoa Tulos.dat ei voitu luoda.</source>
        <translation>The file Tulos.dat could not be created.</translation>
    </message>
    <message>
        <source>Tulosta ei voitu tallentaa tiedostoon Tulos.dat.</source>
        <translation>The result could not be saved to the file Tulos.dat.</translation>
    </message>
    <message>
        <source>Tiedostoa Tulos.dat ei voitu karsia; se jäi ennalleen.</source>
        <translation>The file Tulos.dat could not be pruned; it was left as it was.</translation>
    </message>
    <message>
        <source>Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.</source>
        <translation>The moves could not be saved to the file Vipa1.dat.</translation>
    </message>
    <message>
        <source>Tallennettuja pelejä ei voitu lukea tiedostosta Vipa1.dat.</source>
        <translation>Saved games could not be read from the file Vipa1.dat.</translation>
    </message>
    <message>
        <source>Tiedostoa Vipa1.dat ei voitu luoda.</source>
        <translation>The file Vipa1.dat could not be created.</translation>
    </message>
    <message>
        <source>Tiedosto on tyhjä!</source>
        <translation>The file is empty!</translation>
    </message>
    <message>
        <source>Ei tallennuksia!</source>
        <translation>No saved games!</translation>
    </message>
    <message>
        <source>Tallennusta ei enää ole tiedostossa.</source>
        <translation>The saved game is no longer in the file.</translation>
    </message>
    <message>
        <source>Tallennus on vioittunut, peliä ei voi jatkaa.</source>
        <translation>The saved game is damaged; it cannot be continued.</translation>
    </message>
    <message>
        <source>Salasana ei kelpaa</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Toinen pelin kopio käyttää tiedostoa %1 juuri nyt. Yritä hetken päästä uudelleen.</source>
        <translation>Another copy of the game is using the file %1 right now. Try again in a moment.</translation>
    </message>
    <message>
        <source>Vihjeiden merkintöjä ei voitu lukea tiedostosta Avut.json.</source>
        <translation>The list of helped games could not be read from the file Avut.json.</translation>
    </message>
    <message>
        <source>Tiedosto jätettiin ennalleen, eikä siitä lueta merkintöjä.</source>
        <translation>The file was left as it is, and nothing is read from it.</translation>
    </message>
    <message>
        <source>Tiedosto ei ole pelin kirjoittama.</source>
        <translation>The file was not written by the game.</translation>
    </message>
    <message>
        <source>Tiedosto on liian suuri.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Pelissä käytettiin apua, eikä sen merkintää voitu kirjoittaa tiedostoon Avut.json.</source>
        <translation>Help was used in the game, and its mark could not be written to the file Avut.json.</translation>
    </message>
    <message>
        <source>Vihjeiden merkintöjä ei voitu kirjoittaa tiedostoon Avut.json.</source>
        <translation>The list of helped games could not be written to the file Avut.json.</translation>
    </message>
    <message>
        <source>%1 on linkki toiseen paikkaan. Peli ei lue eikä kirjoita linkin kautta, joten se jätettiin ennalleen.</source>
        <translation>%1 is a link to another place. The game neither reads nor writes through a link, so it was left as it is.</translation>
    </message>
    <message>
        <source>%1 ei ole tavallinen tiedosto, joten peli jätti sen ennalleen.</source>
        <translation>%1 is not an ordinary file, so the game left it as it is.</translation>
    </message>
    <message>
        <source>Kansiosta ei voi poistaa tiedostoja.</source>
        <translation>Files cannot be removed from the folder.</translation>
    </message>
    <message>
        <source>Lukkotiedosto %1 on jäänyt pelistä, joka ei ole enää käynnissä, mutta sitä ei voi poistaa, koska vain sen omistaja %2 voi kirjoittaa siihen. Käyttäjä %2 voi poistaa sen.</source>
        <translation>The lock file %1 was left by a game that is no longer running, but it cannot be removed, because only its owner %2 can write to it. The user %2 can remove it.</translation>
    </message>
    <message>
        <source>Tallennettujen pelien luettelo on muuttunut, koska toinen pelin kopio on tallentanut sillä välin. Valitse peli uudelleen.</source>
        <translation>The list of saved games has changed, because another copy of the game has saved meanwhile. Choose the game again.</translation>
    </message>
    <message>
        <source>Kansio %1 on ryhmän %2 yhteinen, mutta näihin sen tiedostoihin voi kirjoittaa vain niiden omistaja: %3. Muiden pelaajien tulokset ja tallennukset eivät silloin onnistu.</source>
        <translation>The folder %1 is shared by the group %2, but only their owner can write to these files in it: %3. The other players&apos; results and saves then fail.</translation>
    </message>
    <message>
        <source>Tiedostojen omistaja voi korjata ne komennolla:</source>
        <translation>The owner of the files can mend them with the command:</translation>
    </message>
    <message>
        <source>nimetön pelaaja</source>
        <translation>a player without a name</translation>
    </message>
    <message>
        <source>%1: tehtävä, siirtoja %2, aika %3 s, klo %4</source>
        <translation>%1: puzzle, moves %2, time %3 s, at %4</translation>
    </message>
    <message>
        <source>%1: siirtoja %2, aika %3 s, klo %4</source>
        <translation>%1: moves %2, time %3 s, at %4</translation>
    </message>
    <message>
        <source>Voitto tallennettiin myöhässä tiedostoon %1 (%2).</source>
        <translation>A win was saved late in the file %1 (%2).</translation>
    </message>
    <message>
        <source>Voittoa ei saatu tallennettua tiedostoon %1, eikä sitä enää yritetä (%2).</source>
        <translation>A win could not be saved in the file %1, and it is no longer tried (%2).</translation>
    </message>
    <message>
        <source>Voittoa ei saatu tallennettua tiedostoon %1, ja se jää tallentamatta (%2).</source>
        <translation>A win could not be saved in the file %1, and it is lost (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Tallennukseen mahtuu %n siirtoa, joten pelistä tallennettiin vain sen %n ensimmäistä siirtoa.</source>
        <translation>
            <numerusform>A save holds %n move, so only the first move of the game was saved.</numerusform>
            <numerusform>A save holds %n moves, so only the first %n moves of the game were saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::AccessibleNames</name>
    <message>
        <source>Pala %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>pystypala</source>
        <translation>upright block</translation>
    </message>
    <message>
        <source>vaakapala</source>
        <translation>lying block</translation>
    </message>
    <message>
        <source>sarake %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>sarakkeet %1–%2</source>
        <translation>columns %1–%2</translation>
    </message>
    <message>
        <source>rivi %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>rivit %1–%2</source>
        <translation>rows %1–%2</translation>
    </message>
    <message>
        <source>otteessa</source>
        <translation>held</translation>
    </message>
    <message>
        <source>Siirrot: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Aika: %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Pelilauta</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Salasana</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Uusi peli alusta</source>
        <translation>New game from the start</translation>
    </message>
    <message>
        <source>Tauko: aika pysähtyy</source>
        <translation>Pause: the clock stops</translation>
    </message>
    <message>
        <source>Tallennetut pelit</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>pieni neliö</source>
        <translation>small square</translation>
    </message>
    <message>
        <source>iso neliö</source>
        <translation>big square</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source>Pelin tiedostoille ei saatu kansiota %1.</source>
        <translation>The folder %1 for the game&apos;s files could not be made.</translation>
    </message>
    <message>
        <source>Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.</source>
        <translation>You can play, but games and results cannot be saved.</translation>
    </message>
</context>
<context>
    <name>shell::Dialogs</name>
    <message>
        <source>&amp;Kyllä</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ei</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Peruuta</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vipa1</source>
        <extracomment>The title of every message box: the Finnish keeps the old name, a screen reader elsewhere says the game&apos;s.</extracomment>
        <translation>Tolvakokeilu</translation>
    </message>
</context>
<context>
    <name>shell::EditorBoard</name>
    <message>
        <source>Laudan ja sivuun pantujen palojen asettelu</source>
        <translation>The board and the tray</translation>
    </message>
    <message>
        <source>Sivussa</source>
        <translation>Tray</translation>
    </message>
    <message>
        <source>tyhjä</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, sivussa</source>
        <translation>%1, in the tray</translation>
    </message>
</context>
<context>
    <name>shell::GamePath</name>
    <message>
        <source>Pelin kulku näyttää, veikö kukin siirto lähemmäs voittoa. Jos avaat sen kesken pelin, peli lasketaan autetuksi eikä sen tulosta tallenneta.

Avataanko pelin kulku?</source>
        <extracomment>The question before Pelin kulku opens during a game; No is the default.</extracomment>
        <translation>The game path shows whether each move brought the win nearer. Opened during a game, it counts as help: the game&apos;s result is not recorded.

Open the game path?</translation>
    </message>
    <message>
        <source>Tämän pelin kulku näkyy, kun peli on voitettu.
Ctrl+G näyttää sen heti, mutta peli lasketaan silloin autetuksi.</source>
        <translation>This game&apos;s path shows once the game is won.
Ctrl+G shows it now, but the game then counts as helped.</translation>
    </message>
    <message>
        <source>Voitettu peli.</source>
        <translation>Won game.</translation>
    </message>
    <message>
        <source>Siirrot: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>lyhin tie alusta: %1</source>
        <translation>shortest way from the start: %1</translation>
    </message>
    <message>
        <source>lyhin tie alusta: ei voittoa</source>
        <translation>shortest way from the start: no win</translation>
    </message>
    <message>
        <source>pisin kiertotie: siirrot %1–%2</source>
        <extracomment>The longest stretch of drags before the game was as near the win again.</extracomment>
        <translation>longest detour: moves %1–%2</translation>
    </message>
    <message>
        <source>pisin kiertotie: ei yhtään</source>
        <translation>longest detour: none</translation>
    </message>
    <message>
        <source>Pelin kulku</source>
        <translation>Game path</translation>
    </message>
</context>
<context>
    <name>shell::GamePathChart</name>
    <message>
        <source>Siirto %1: </source>
        <translation>Move %1: </translation>
    </message>
    <message>
        <source>voitettu</source>
        <translation>won</translation>
    </message>
    <message>
        <source>ei voi enää voittaa</source>
        <translation>can no longer be won</translation>
    </message>
    <message>
        <source>siirto</source>
        <translation>move</translation>
    </message>
    <message>
        <source>siirtoja voittoon</source>
        <translation>moves to the win</translation>
    </message>
    <message>
        <source>Pelin kulku</source>
        <translation>Game path</translation>
    </message>
    <message>
        <source>lähemmäs</source>
        <extracomment>The legend under the chart: what each mark means.</extracomment>
        <translation>nearer</translation>
    </message>
    <message>
        <source>yhtä kaukana</source>
        <translation>as near</translation>
    </message>
    <message>
        <source>kauemmas</source>
        <translation>farther</translation>
    </message>
    <message>
        <source>ei voittoa</source>
        <translation>no win</translation>
    </message>
    <message>
        <source>lyhin tie</source>
        <translation>shortest way</translation>
    </message>
    <message>
        <source>kiertotie</source>
        <translation>detour</translation>
    </message>
    <message numerus="yes">
        <source>vähintään %n siirtoa jäljellä</source>
        <translation>
            <numerusform>at least %n move left</numerusform>
            <numerusform>at least %n moves left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::GamePathWindow</name>
    <message>
        <source>Tolvakokeilu – pelin kulku</source>
        <translation>Tolvakokeilu – game path</translation>
    </message>
</context>
<context>
    <name>shell::HelpWindow</name>
    <message>
        <source>Tolvakokeilu – ohje</source>
        <translation>Tolvakokeilu – help</translation>
    </message>
    <message>
        <source>qrc:/ohje/ohje.html</source>
        <extracomment>The help page in this language, among the program&apos;s resources.</extracomment>
        <translation>qrc:/ohje/help_en.html</translation>
    </message>
</context>
<context>
    <name>shell::HintController</name>
    <message>
        <source>Tästä asetelmasta ei voi enää voittaa.</source>
        <translation>This layout can no longer be won.</translation>
    </message>
    <message numerus="yes">
        <source>Vielä vähintään
%n siirtoa</source>
        <translation>
            <numerusform>At least
%n more move</numerusform>
            <numerusform>At least
%n more moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::HistorySteps</name>
    <message>
        <source>Peru siirto</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Tee siirto uudelleen</source>
        <translation>Redo move</translation>
    </message>
</context>
<context>
    <name>shell::KeyboardPlay</name>
    <message>
        <source>Välilyönti: tartu, irrota
Nuolet: siirrä
Esc: pala takaisin</source>
        <translation>Space: grab, let go
Arrows: move
Esc: put it back</translation>
    </message>
</context>
<context>
    <name>shell::LayoutEditorWindow</name>
    <message>
        <source>Oma tehtävä</source>
        <translation>Own puzzle</translation>
    </message>
    <message>
        <source>Asetelman siirrot</source>
        <translation>Moves of the layout</translation>
    </message>
    <message>
        <source>Pelaa</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Kopioi koodi</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Tyhjennä</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pala ei mahdu siihen.</source>
        <translation>The block does not fit there.</translation>
    </message>
    <message>
        <source>Aseta kaikki kymmenen palaa laudalle.</source>
        <translation>Put all ten blocks on the board.</translation>
    </message>
    <message>
        <source>Tätä asetelmaa ei voi ratkaista</source>
        <translation>This layout cannot be won</translation>
    </message>
    <message>
        <source>Hyvä alku: mikään siirto ei vaikeuta sitä</source>
        <translation>A good start: no move makes it harder</translation>
    </message>
    <message>
        <source>Jokin siirto vaikeuttaa sitä</source>
        <translation>Some move makes it harder</translation>
    </message>
    <message>
        <source>Koodi %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Aseta ensin kaikki kymmenen palaa laudalle.</source>
        <translation>First put all ten blocks on the board.</translation>
    </message>
    <message>
        <source>Koodi %1 on leikepöydällä.</source>
        <translation>The code %1 is on the clipboard.</translation>
    </message>
    <message>
        <source>Asetelma on jo ratkaistu: iso neliö on portilla.</source>
        <translation>The layout is already won: the big square stands at the gate.</translation>
    </message>
    <message numerus="yes">
        <source>Vähintään %n siirtoa</source>
        <translation>
            <numerusform>At least %n move</numerusform>
            <numerusform>At least %n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::ListWriting</name>
    <message>
        <source>0</source>
        <extracomment>&quot;1&quot; where the result lists write dates and times in the desktop&apos;s short format, ranks as &quot;1.&quot; and the time taken without its unit; &quot;0&quot; keeps the Finnish lists&apos; own way.</extracomment>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>shell::MessagePanel</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Jatka painamalla OK</source>
        <translation>Press OK to go on</translation>
    </message>
</context>
<context>
    <name>shell::OwnPuzzles</name>
    <message>
        <source>Oma tehtävä…</source>
        <translation>Own puzzle…</translation>
    </message>
    <message>
        <source>Kopioi tehtävän koodi</source>
        <translation>Copy puzzle code</translation>
    </message>
    <message>
        <source>Pelaa koodista…</source>
        <translation>Play from code…</translation>
    </message>
    <message>
        <source>Tehtävän koodi %1 on kopioitu leikepöydälle.</source>
        <translation>The puzzle code %1 was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Tehtävää ei voi aloittaa koodista %1.</source>
        <translation>No puzzle can be started from the code %1.</translation>
    </message>
</context>
<context>
    <name>shell::PuzzleChooser</name>
    <message>
        <source>Tehtävät</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Pelaa</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Vaikeus</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Arvo tehtävä</source>
        <translation>Random puzzle</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Helppo</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Keskivaikea</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Vaikea</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Mestari</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>%1 (%2–%3 siirtoa)</source>
        <translation>%1 (%2–%3 moves)</translation>
    </message>
    <message>
        <source>Ei vielä ratkaistu</source>
        <translation>Not solved yet</translation>
    </message>
    <message>
        <source>Tehtävä</source>
        <translation>Puzzle</translation>
    </message>
    <message numerus="yes">
        <source>Paras %n siirtoa%1, %2</source>
        <translation>
            <numerusform>Best %n move%1, %2</numerusform>
            <numerusform>Best %n moves%1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   %n siirtoa</source>
        <translation>
            <numerusform>%1 · %n move</numerusform>
            <numerusform>%1 · %n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::PuzzleCodeBox</name>
    <message>
        <source>Pelaa koodista</source>
        <translation>Play from code</translation>
    </message>
    <message>
        <source>Tehtävän koodi:</source>
        <translation>Puzzle code:</translation>
    </message>
    <message>
        <source>Tehtävän koodi</source>
        <translation>Puzzle code</translation>
    </message>
    <message>
        <source>Pelaa</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Peruuta</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kirjoita tehtävän koodi, esimerkiksi 08FA-W.</source>
        <translation>Type a puzzle code, for example 08FA-W.</translation>
    </message>
    <message>
        <source>Tehtävän koodissa on viisi merkkiä, esimerkiksi 08FA-W.</source>
        <translation>A puzzle code has five characters, for example 08FA-W.</translation>
    </message>
    <message>
        <source>Merkki %1 ei kuulu tehtävän koodiin.</source>
        <translation>The character %1 is not part of a puzzle code.</translation>
    </message>
    <message>
        <source>Koodi ei ole oikein: sen tarkistusmerkki ei täsmää. Tarkista koodi.</source>
        <translation>The code is not right: its check character does not match. Check the code.</translation>
    </message>
    <message>
        <source>Millään asetelmalla ei ole tätä koodia.</source>
        <translation>No layout has this code.</translation>
    </message>
    <message>
        <source>Tätä asetelmaa ei voi ratkaista.</source>
        <translation>This layout cannot be won.</translation>
    </message>
    <message>
        <source>Koodin asetelma</source>
        <translation>Layout of the code</translation>
    </message>
    <message>
        <source>Näkymätön merkki %1 ei kuulu tehtävän koodiin.</source>
        <translation>The invisible character %1 is not part of a puzzle code.</translation>
    </message>
    <message>
        <source>Koodissa voi olla kirjoitusvirhe.</source>
        <translation>The code may be mistyped.</translation>
    </message>
    <message numerus="yes">
        <source>Vähintään %n siirtoa</source>
        <translation>
            <numerusform>At least %n move</numerusform>
            <numerusform>At least %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>Asetelma on jo ratkaistu: iso neliö on portilla.</source>
        <translation>The layout is already won: the big square stands at the gate.</translation>
    </message>
</context>
<context>
    <name>shell::PuzzleGame</name>
    <message>
        <source>Tehtävä %1</source>
        <translation>Puzzle %1</translation>
    </message>
    <message>
        <source>Alkuperäinen</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Arvottu tehtävä</source>
        <translation>Random puzzle</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 ratkaistu</source>
        <translation>%1 solved</translation>
    </message>
    <message>
        <source>Siirtoja %1 (vähintään %2)</source>
        <translation>Moves %1 (at least %2)</translation>
    </message>
    <message>
        <source>Päivän tehtävä</source>
        <translation>Puzzle of the day</translation>
    </message>
    <message>
        <source>Tehtävä</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>%1, peilikuva</source>
        <translation>%1, mirrored</translation>
    </message>
    <message numerus="yes">
        <source>%1 – Tehtävä (%n siirtoa)</source>
        <translation>
            <numerusform>%1 – Puzzle (%n move)</numerusform>
            <numerusform>%1 – Puzzle (%n moves)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 – Arvottu tehtävä (%n siirtoa)</source>
        <translation>
            <numerusform>%1 – Random puzzle (%n move)</numerusform>
            <numerusform>%1 – Random puzzle (%n moves)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::frmSplash</name>
    <message>
        <source>Tehty C++:lla ja Qt 6:lla</source>
        <translation>Made with C++ and Qt 6</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Warning   Älä hermostu, kyllä se siitä !!</source>
        <translation>Warning   Stay calm, you will get there!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>shell::frmVipa1</name>
    <message>
        <source>         Peli on C++/Qt-erikoistyökurssin esimerkkityö.
      Pelaaminen sopii kaiken ikäisille, mutta koodiin
      tutustuminen vain C++:aa ja Qt:ta aiemmin
      harrastaneille.
         Palikoita siirrellään hiirellä raahaamalla.
      Aikalaskuri käynnistyy ensimmäisen palikan va-
      linnasta.
         Tavoitteena on saada iso neliö ulos pelilaudan
      alareunassa olevasta portista mahdollisimman
      nopeasti ja vähin siirroin.</source>
        <extracomment>One line of the panel to each line, at 12 points: nine blanks open a paragraph, six continue it, and no line is wider than the panel.</extracomment>
        <translation>         This game is an example from an advanced
      course in C++ and Qt. Anyone can play it; its
      code is written for those who already know
      C++ and Qt.
         Move the blocks by dragging with the mouse.
      The clock starts when you first take hold of a
      block.
         The goal is to get the big square out through
      the gate in the bottom edge of the board as
      quickly and in as few moves as you can.</translation>
    </message>
    <message>
        <source>SIIRROT </source>
        <translation>MOVES </translation>
    </message>
    <message>
        <source>AIKA </source>
        <translation>TIME </translation>
    </message>
    <message>
        <source> Syötä nimesi </source>
        <translation> Enter your name </translation>
    </message>
    <message>
        <source>TAUKO</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>UUSI</source>
        <translation>NEW GAME</translation>
    </message>
    <message>
        <source>--- ESITTELY</source>
        <translation>--- DEMO</translation>
    </message>
    <message>
        <source>Voit siirtää palik- kaa </source>
        <extracomment>The demonstration&apos;s texts follow each other in its narrow frame (&quot;... a block &quot; &quot;one step ... &quot; &quot;or two.&quot;); the Finnish splits its long words by hand (&quot;palik- kaa&quot;) for the frame&apos;s width.</extracomment>
        <translation>You can move a block </translation>
    </message>
    <message>
        <source>Tiedosto</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Avaa</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Tallenna siirrot</source>
        <translation>Save moves</translation>
    </message>
    <message>
        <source>Vaihda pelaajaa</source>
        <translation>Change player</translation>
    </message>
    <message>
        <source>Lopeta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Näytä</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Top Ten</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>Omat tulokset</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>HTML-ohje</source>
        <translation>HTML help</translation>
    </message>
    <message>
        <source>Siirtoanimaatio</source>
        <translation>Move demo</translation>
    </message>
    <message>
        <source>Voit aloittaa</source>
        <translation>You can start</translation>
    </message>
    <message>
        <source>Peli tallennettu</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <source>    TAUKO</source>
        <extracomment>At 48 points on the panel, four blanks in from its left edge.</extracomment>
        <translation>    PAUSE</translation>
    </message>
    <message>
        <source>askeleen ...   </source>
        <translation>one step ...   </translation>
    </message>
    <message>
        <source>tai kaksi.</source>
        <translation>or two.</translation>
    </message>
    <message>
        <source>Siirron jälkeen pa- likka kohdistuu lä- himpään ruutuun.</source>
        <translation>After the move the block settles on the nearest cell.</translation>
    </message>
    <message>
        <source>Voit työntää toista palikkaa edellä ... </source>
        <translation>You can push another block ahead ... </translation>
    </message>
    <message>
        <source>tai siirtää palikan kulman taa.</source>
        <translation>or take a block around a corner.</translation>
    </message>
    <message>
        <source>Tai voit tehdä tyhmän siirron, josta ei voi jatkaa.</source>
        <translation>Or you can make a move that leads to a dead end.</translation>
    </message>
    <message>
        <source>Vihje</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Ratkaise</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Merkki ei käy</source>
        <translation>Invalid character</translation>
    </message>
    <message>
        <source>Salasana</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>max 6 merkkiä</source>
        <translation>max 6 characters</translation>
    </message>
    <message>
        <source>Vähintään 3 merkkiä !!</source>
        <translation>Use at least 3 characters.</translation>
    </message>
    <message>
        <source>Hyvä </source>
        <translation>Well done, </translation>
    </message>
    <message>
        <source> !</source>
        <translation>!</translation>
    </message>
    <message>
        <source>Mahtavaa!!</source>
        <translation>Splendid!!</translation>
    </message>
    <message>
        <source>                  Suoritit pelin</source>
        <extracomment>The win&apos;s summary: 18 blanks in, then a number with a blank on either side, then the rest of the line.</extracomment>
        <translation>                  You won in</translation>
    </message>
    <message>
        <source>siirrolla</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>                  Ajassa </source>
        <translation>                  Time</translation>
    </message>
    <message>
        <source>min </source>
        <translation>min </translation>
    </message>
    <message>
        <source>sek</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>                  Sait pisteitä</source>
        <translation>                  Points</translation>
    </message>
    <message>
        <source>Peli ratkaistiin vihjeiden avulla, joten tulosta ei tallenneta.</source>
        <translation>The game was won with the help of hints, so its result is not recorded.</translation>
    </message>
    <message>
        <source>Top-Ten-lista</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>name</translation>
    </message>
    <message>
        <source>pisteet</source>
        <translation>points</translation>
    </message>
    <message>
        <source>siir</source>
        <extracomment>The head of the moves, six columns wide.</extracomment>
        <translation>mvs.</translation>
    </message>
    <message>
        <source>aika</source>
        <translation>time</translation>
    </message>
    <message>
        <source>päiväys    klo.</source>
        <translation>date</translation>
    </message>
    <message>
        <source>siirrot</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>päiväys       klo.</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Ei tallennettavaa!</source>
        <translation>Nothing to save!</translation>
    </message>
    <message>
        <source>Liian vähän siirtoja!</source>
        <translation>Too few moves!</translation>
    </message>
    <message>
        <source>Nimi puuttuu!</source>
        <translation>Name missing!</translation>
    </message>
    <message>
        <source>Salasana puuttuu!</source>
        <translation>Password missing!</translation>
    </message>
    <message>
        <source>Tallennatko siirrot?</source>
        <translation>Save the moves?</translation>
    </message>
    <message>
        <source>Tehtävät…</source>
        <translation>Puzzles…</translation>
    </message>
</context>
</TS>
