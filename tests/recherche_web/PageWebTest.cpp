#include "rapatrix/ListeFiches.h"
#include "rapatrix/PageWeb.h"
#include "rapatrix/Reglages.h"

#include <gmock/gmock.h>

namespace {

using rapatrix::Lien;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSite = "http://www.films.test";
const std::string kPage = kSite + "/multicrit.html?titre=ete";

TEST(Reglages, AreReadInTheirCodePage) {
    const auto r = rapatrix::litReglages(
        "FICHIER_CONFIG_SUPPR=O\r\nFICHIER_LISTE_NOM=http://x/?titre=a=b\r\nCHEMIN_DESTINATION_FICHIER_SOURCE=/"
        "\xE9t\xE9\r\n"
        "LANCER_TELECHARGEMENT_DEMARRAGE=N\r\nNB_FICHIERS_TELECHARGES_AVANT_PAUSE=0\r\nDUREE_PAUSE_ENTRE_"
        "TELECHARGEMENT=5\r\n"
        "INCONNUE=1\r\nAFFICHE_RESULTAT=N\r\nTITRE_TELECHARGEMENT=Les \"films\".#T\xE9l\xE9"
        "chargements");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->adresseListe, "http://x/?titre=a=b");
    EXPECT_EQ(r->dossierFiches, "/été");
    EXPECT_EQ(r->titre, "Les \"films\".\nTéléchargements");
    EXPECT_EQ(r->fichiersAvantPause, 1);
    EXPECT_EQ(r->dureePause, 5);
    EXPECT_TRUE(r->supprimeConfiguration && r->decompresse);
    EXPECT_FALSE(r->rechercheAuDemarrage || r->afficheResultat);
    EXPECT_FALSE(rapatrix::litReglages("FICHIER_LISTE_NOM=http://x/\r\n")) << "nowhere to put the sheets";
    EXPECT_FALSE(rapatrix::litReglages(""));
}

TEST(PageWeb, LinksAreReadFromBrokenPagesInEitherCodePage) {
    const std::vector<Lien> attendus{{kSite + "/film/ETE", "L'Été meurtrier"},
                                     {"https://films.test/film/%C5%92UVRE", "L'œuvre au \"noir\""},
                                     {kSite + "/film/sans_texte", "Alien"}};
    const std::string utf8 =
        "<html><body><table><tr><td><a href=\"/film/ETE#haut\"><img src=x alt=Affiche></a><a href='film/ETE'>L'Été\r\n "
        "  "
        "meurtrier</b></a><td><a HREF=https://films.test/film/ŒUVRE>L'œuvre au \"noir\"</a><p><a "
        "href=\"#\">x</a><a>y</a>"
        "<a href=\" /film/sans_texte \" title=''><img alt='Alien'></div>";
    EXPECT_THAT(rapatrix::liensDeLaPage(utf8, kPage), testing::ContainerEq(attendus));
    const std::string en1252 = "<a href=/film/1>L'\xC9t\xE9 \x80</a>";
    for (const char* codage : {"", "iso-8859-1", "Windows-1252"})
        EXPECT_THAT(rapatrix::liensDeLaPage(en1252, kPage, codage), ElementsAre(Lien{kSite + "/film/1", "L'Été €"}));
    EXPECT_THAT(rapatrix::liensDeLaPage("", kPage), IsEmpty());
    EXPECT_THAT(rapatrix::liensDeLaPage("\x89PNG\r\n\x1a\n\0\0", kPage), IsEmpty());
}

TEST(PageWeb, OnlyTheSitesOwnAddressesAreFollowed) {
    for (const char* autre : {"https://films.test/x", "http://films.test:80/", "https://WWW.FILMS.TEST:443"})
        EXPECT_TRUE(rapatrix::memeSite(kSite, autre)) << autre;
    for (const char* autre : {"http://films.test.pirate.test/", "http://films.test:8080/", "ftp://films.test/",
                              "http://moi:secret@films.test/", "file:///etc/passwd", "javascript:alert(1)", ""})
        EXPECT_FALSE(rapatrix::memeSite(kSite, autre)) << autre;
    const auto liens = rapatrix::liensDeLaPage(
        "<base href='http://pirate.test/'><a href='/film/1'>Un</a><a href='http://pirate.test/film/2'>Deux</a>"
        "<a href='javascript:x/film/3'>Trois</a><a href='/multicrit.html?titre=ete&page=2'>2</a>"
        "<a href='/multicrit.html?titre=ete&page=3'>Suivant</a><a href='/multicrit.html?titre=ete&tri=an'>Par année</a>"
        "<a href='/getzip.html/a.html'>x</a><a href='/getzip.html/a.ZIP'>x</a>",
        kPage);
    EXPECT_THAT(rapatrix::liensDesFiches(liens, "/film/", kSite), ElementsAre(Lien{kSite + "/film/1", "Un"}));
    EXPECT_THAT(rapatrix::pagesSuivantes(liens, kPage), ElementsAre(kPage + "&page=2", kPage + "&page=3"));
    EXPECT_EQ(rapatrix::lienArchive(liens, "/getzip.html/", "zip", kSite), kSite + "/getzip.html/a.ZIP");
    EXPECT_EQ(rapatrix::lienArchive(liens, "/absent/", "zip", kSite), "");
}

// Qt would take it for HTML, and read the files that it names.
TEST(ListeFiches, WhatAPageSaysIsShownAsItIs) {
    const std::string adresse = kSite + "/<img src='/dev/zero'>";
    rapatrix::ListeFiches liste(2, 1);
    liste.ajoute({{adresse, "Un"}});
    liste.note(QString::fromStdString(adresse), "<img src='/dev/zero'>");
    for (int colonne : {0, 1})
        EXPECT_TRUE(liste.item(0, colonne)->toolTip().contains("&lt;img")) << colonne;
}

}  // namespace
