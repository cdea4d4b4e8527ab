/*
 * Keeps the program's interface wording in two tables: UiText holds the live strings that callers
 * read by index, and kDefaultTexts holds the French wording shipped with the program.
 * SetDefaultUiTexts fills every entry of UiText from the defaults. Until it runs, each entry is an
 * empty string, and running it again throws away anything written into UiText since. DefaultUiText
 * answers with the shipped wording of one entry from its own copy, whatever UiText holds at the
 * time. Entries are matched by position alone, so the numbers in the table's comments are the
 * indices, and inserting or removing a line shifts every entry after it.
 */
#include "language/UiText.h"

namespace sv {

// Each std::string starts empty by default construction, and that empty string is what a read
// before SetDefaultUiTexts returns. Equal wordings at different indices, such as 1 and 30 (both
// Options) or 10 and 13, are separate strings here, so changing one leaves the other as it was.
std::array<std::string, kUiTextCount> UiText;

// The French wording shipped with the program; the language file overrides entries one by one.
static const char* const kDefaultTexts[kUiTextCount] = {
    "Aide de",                                                             // 0
    "Options",                                                             // 1
    "Taille de la grille",                                                 // 2
    "Utiliser l'aide lors de la résolution",                               // 3
    "Utiliser le bouton droit de la souris pour apercevoir les solutions", // 4
    "Saisir le nom du fichier à sauvegarder",                              // 5
    "Fichier déjà existant",                                               // 6
    "Ecraser",                                                             // 7
    "Il n'y a rien à sauvegarder",                                         // 8
    "Il n'y a rien à imprimer",                                            // 9
    "Impression du puzzle",                                                // 10
    "Impression en cours : Veuillez patienter",                            // 11
    "Renseigner le niveau à imprimer",                                     // 12
    "Impression du puzzle",                                                // 13
    "Facile",                                                              // 14
    "Assez facile",                                                        // 15
    "Moyen",                                                               // 16
    "Difficile",                                                           // 17
    "Dur",                                                                 // 18
    "Très dur",                                                            // 19
    "Très très dur",                                                       // 20
    "Imprimer aléatoirement",                                              // 21
    "Afficher le niveau",                                                  // 22
    "Nombre de pages à imprimer",                                          // 23
    "Nombre de puzzles par page",                                          // 24
    "Configurer l'imprimante",                                             // 25
    "Imprimer",                                                            // 26
    "Créer",                                                               // 27
    "Charger",                                                             // 28
    "Sauvegarder",                                                         // 29
    "Options",                                                             // 30
    "Aide",                                                                // 31
    "Conseiller",                                                          // 32
    "Résoudre",                                                            // 33
    "Vider la grille",                                                     // 34
    "Réinitialiser",                                                       // 35
    "Fichier d'aide non valable",                                          // 36
    "Le chiffre",                                                          // 37
    "ne peut pas se placer là ... ",                                       // 38
    "Puzzle non résolu ...",                                               // 39
    "Réessayer en utilisant l'option",                                     // 40
    "Ce puzzle est trop compliqué !",                                      // 41
    "Vous avez fait une erreur",                                           // 42
    "Ceci est impossible",                                                 // 43
    "Ce puzzle existe déjà ...",                                           // 44
    "Puzzle enregistré sous",                                              // 45
    "Vérification de niveau",                                              // 46
    "Creation du puzzle : Veuillez patienter",                             // 47
    "non trouvé.",                                                         // 48
    "Fichier non trouvé",                                                  // 49
    "Attention, saisie incorrecte.",                                       // 50
    "Section non trouvée.",                                                // 51
    "Il n'existe pas de puzzle pour ce niveau",                            // 52
    "Niveau du puzzle",                                                    // 53
    "existe déjà.",                                                        // 54
    "Index invalide.",                                                     // 55
    "Rien",                                                                // 56
    "Désolé, conseil impossible",                                          // 57
    "Placer ce nunméro",                                                   // 58
    "Résolution en cours",                                                 // 59
    "Impression",                                                          // 60
    "Ce puzzle",                                                           // 61
    "Plus de puzzles",                                                     // 62
    "Selectionner le fichier à charger",                                   // 63
    "Fichiers de",                                                         // 64
    "Niveau",                                                              // 65
    "Fichier erronné",                                                     // 66
    "Colonne",                                                             // 67
    "Ligne",                                                               // 68
    "devrait être",                                                        // 69
    "Fermer",                                                              // 70
    "Minimiser",                                                           // 71
    "Veuillez saisir un nom de joueur !",                                  // 72
    "",                                                                    // 73
    "",                                                                    // 74
    "Transparence",                                                        // 75
    "Réafficher",                                                          // 76
    "Quitter",                                                             // 77
    "Fond d'écran",                                                        // 78
    "Image de fond",                                                       // 79
    "Couleur",                                                             // 80
    "Les scores",                                                          // 81
    "Voulez vous vraiment quitter",                                        // 82
    "",                                                                    // 83
    "",                                                                    // 84
    "",                                                                    // 85
    "",                                                                    // 86
    "",                                                                    // 87
    "",                                                                    // 88
    "",                                                                    // 89
    "",                                                                    // 90
    "",                                                                    // 91
    "Site de l'auteur",                                                    // 92
    "",                                                                    // 93
    "",                                                                    // 94
    "",                                                                    // 95
    "",                                                                    // 96
    "",                                                                    // 97
    "",                                                                    // 98
    "",                                                                    // 99
    "",                                                                    // 100
    "Créer de nouveaux puzzles si nécessaire",                             // 101
    "Aucun navigateur ne peut ouvrir cette adresse :",                     // 102
    // 103, too long for the column of numbers:
    "Les nouveaux puzzles ne peuvent pas être conservés dans le livre de puzzles",
    "ce n'est pas un fichier ordinaire",                           // 104
    "il dépasse %1 Mio",                                           // 105
    "Singleton nu",                                                // 106
    "Singleton caché",                                             // 107
    "Réduction ligne-bloc",                                        // 108
    "Réduction bloc-ligne",                                        // 109
    "Sous-ensemble caché",                                         // 110
    "Rectangle",                                                   // 111
    "Paire nue",                                                   // 112
    "Forçage par essais",                                          // 113
    "Paire cachée",                                                // 114
    "Triplet caché",                                               // 115
    "Quadruplet caché",                                            // 116
    "dans",                                                        // 117
    "et",                                                          // 118
    "la ligne",                                                    // 119
    "la colonne",                                                  // 120
    "le bloc",                                                     // 121
    "ne peut pas être",                                            // 122
    "Cette grille n'a pas de solution",                            // 123
    "Cette grille a plusieurs solutions",                          // 124
    "Deux symboles égaux dans une même ligne, colonne ou bloc",    // 125
    "La grille est déjà complète",                                 // 126
    "Le presse-papiers ne contient aucune grille de cette taille", // 127
    "Jouer quand même ?",                                          // 128
    "Saisir une grille",                                           // 129
    "Jouer",                                                       // 130
    "Ajouter cette grille au livre de puzzles ?",                  // 131
    "Coller une grille",                                           // 132
    "Copier la grille",                                            // 133
    "Copier les données",                                          // 134
    "Choisir une grille",                                          // 135
    "Au hasard",                                                   // 136
    "La suivante",                                                 // 137
    "Grille",                                                      // 138
    "Grilles en ligne",                                            // 139
    "Grilles encadrées",                                           // 140
    "Tapez les données, puis Jouer",                               // 141
    "Pause",                                                       // 142
    "Abandonner la partie en cours ?",                             // 143
    "Demander avant d'abandonner la partie en cours",              // 144
    "Reprendre la partie en cours au démarrage",                   // 145
    // 146, too long for the column of numbers:
    "La partie en cours n'a pas pu être reprise : son fichier est abîmé ou vient d'une autre "
    "version. Il a été mis de côté sous le nom",
    "Indices détaillés",                        // 147
    "Indices progressifs",                      // 148
    "&Pourquoi ?",                              // 149
    "P&lacer",                                  // 150
    "&Annuler",                                 // 151
    "Regardez",                                 // 152
    "Étape %1 sur %2",                          // 153
    "Annuler",                                  // 154
    "Rétablir",                                 // 155
    "Notes",                                    // 156
    "Remplir les notes",                        // 157
    "Effacer les notes",                        // 158
    "Nettoyer les notes en plaçant un symbole", // 159
    "Éclairer les symboles égaux",              // 160
};

// Order matters for callers: this runs first and per-entry changes to UiText come after it.
// Calling it later overwrites every entry, changed or not, with its default again.
void SetDefaultUiTexts() {
    // Copies each literal's characters into UiText, so later writes to UiText never reach
    // kDefaultTexts. The text goes in verbatim: the placeholders %1 and %2 (entries 105 and 153)
    // and the & marks (149 to 151) stay in the string for whatever formats or shows it. Slots left
    // empty, such as 73, 74 and 83 to 91, become empty strings.
    for (int i = 0; i < kUiTextCount; ++i) UiText[i] = kDefaultTexts[i];
}

// Returns a reference into a function-local static that lives until the program ends, so callers
// may keep it. It reflects only the shipped wording, never what UiText holds now.
const std::string& DefaultUiText(int index) {
    // The lambda runs once, on the first call. The language guarantees that a local static is
    // initialized once even when several threads make that first call together, so later calls
    // only index the finished array.
    static const std::array<std::string, kUiTextCount> defaults = [] {
        // Starts as default-constructed empty strings, exactly like UiText before
        // SetDefaultUiTexts. The loop below overwrites each of them, so an entry of the copy is
        // empty only when its literal is empty too.
        std::array<std::string, kUiTextCount> all;
        // Makes the same copy SetDefaultUiTexts makes, but into an array of its own. The answer
        // therefore does not depend on whether or when SetDefaultUiTexts ran, or on anything
        // written into UiText afterwards.
        for (int i = 0; i < kUiTextCount; ++i) all[i] = kDefaultTexts[i];
        // The array is returned by value to initialize defaults. The literals are read only here
        // and in SetDefaultUiTexts.
        return all;
    }();
    // at checks the index instead of reading outside the array. A negative int converts to a very
    // large size_t and, like any index past the last entry, throws std::out_of_range. For example,
    // DefaultUiText(14) gives Facile even after UiText[14] has been replaced.
    return defaults.at(index);
}

} // namespace sv
