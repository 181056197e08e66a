/*
 * Holds the program's user-visible texts in one compile-time array sorted by numeric id, and finds
 * a text by binary search on the id. HasResourceString only answers whether an id exists.
 * LoadResourceString returns a std::string reference from a cache built on its first call, whose
 * slots match the array one to one, and throws std::out_of_range for an unknown id. The functions
 * in string_table_detail expose the array's length and ids, so the order the search needs can be
 * checked from outside. Texts keep their line breaks and placeholders; filling these in is the
 * caller's job.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// One row of the table: a numeric id and its text. The text is kept as a string_view so the whole
// array can be constexpr and needs no construction at startup.
struct Entry {
    // The search key. Ids are sparse, with large gaps (40044 is followed by 40110, and 40521 by
    // 57346). A text's position in the array therefore has no arithmetic relation to its id, and
    // only the search finds it.
    unsigned id;
    // Views a string literal, which lives for the whole program, so the view never dangles.
    // Adjacent literals, as in the RGBM notice, join at compile time into one text. Escapes such
    // as \r\n and \" become part of the text. Placeholders are left for the caller: the printf
    // forms (%s, %.2lf, %d) in most entries, and the numbered %1 and %2 forms in entries such as
    // 40520 and 61714.
    std::string_view text;
};

// Kept in ascending id order; a test holds it so.
constexpr Entry kStrings[] = {
    {6, "DEFAULTS: Altitude"},
    {7, "DEFAULTS: Limits, CNS Clock Values"},
    {8, "DEFAULTS: Decompression"},
    {9, "DEFAULTS: Limits, END "},
    {10, "DEFAULTS: Limits, PPO2 "},
    {17, "DEFAULTS: Ascent / Descent "},
    {18, "DEFAULTS: Physiology, Personal"},
    {19, "DEFAULTS:  Physiology, Thermal"},
    {20, "DEFAULTS:  Physiology, Workload"},
    {21, "DEFAULTS: Rebreather Parameters"},
    {28, "DEFAULTS: Gas Optimization"},
    {29, "DEFAULTS:  Physiology, Respiratory Minute Volume"},
    {40000, "Mix total must be 100%."},
    {40001, "Dive Profile Files (*.DPD)"},
    {40002, "Template Files (*.DPT)"},
    {40003, "All Files (*.*)"},
    {40004, "Number cannot be negative."},
    {40005, "Do you wish to make a repetitive dive?"},
    {40009, "Error writing file."},
    {40010, "Insufficent memory to read file."},
    {40011, "Your Respiratory Minute Volume must not be zero."},
    {40012, "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing."},
    {40013, "DANGER-STOP!!!\r\nExtreme hypoxia. \r\nYour Oxygen level will NOT support life."},
    {40014, "DANGER!! Hypoxia.\r\nYour oxygen level is dangerously low."},
    {40015, "DANGER-STOP!!\r\nYour current PPO2(%.2lf) has exceeded your default STOP value of %.2lf %s"},
    {40016, "WARNING!!. Your current PPO2 has exceeded your default warning value of %.2lf ATMs"},
    {40017, "CAUTION. Your current PPO2 has exceeded your default caution value of %.2lf ATMs"},
    {40018, "DANGER-STOP!! Your current END has exceeded your default STOP value of "},
    {40019, "WARNING!! Your current END has exceeded your default warning value of "},
    {40020, "CAUTION. Your current END has exceeded your default caution value of "},
    {40022, "FATAL ERROR\r\nYour decom time at %.1f metres has exceeded %d hours - aborting"},
    {40023, "FATAL ERROR\r\nYour decom time at %.0f feet has exceeded %d hours - aborting"},
    {40024, "Do you want to save changes to template?"},
    {40025, "Unsupported file format."},
    {40026, "Template file could not be saved."},
    {40027, "Template file could not be loaded."},
    {40028, "Re-calculating an existing dive profile"},
    {40029, "You're already at the surface"},
    {40030, "At end - no next entry"},
    {40032, "At beginning - no previous entry"},
    {40033, "You can't delete the original surface data (you can modify it)"},
    {40034, "You can't modify (Blue) computer generated Decom stops"},
    {40035, "Can't insert before original surface data"},
    {40036, "Can't insert after you've surfaced"},
    {40037, "%.2lf Metres"},
    {40038, "%.2lf Feet"},
    {40042, "You must be at the surface to perform this operation"},
    {40044, "DANGER!\r\nYour CNS Clock has exceeded 100%"},
    {40110, "1 Resting"},
    {40111, "1.5 Mild"},
    {40112, "2 Moderate"},
    {40113, "3 Heavy"},
    {40114, "4 Very Heavy"},
    {40115, "5 Extreme"},
    {40121, "Gas Mix #1"},
    {40122, "Gas Mix #2"},
    {40123, "Gas Mix #3"},
    {40124, "Gas Mix #4"},
    {40125, "Gas Mix #5"},
    {40300, "TIME"},
    {40301, "D\nE\nP\nT\nH\n"},
    {40302, "DEFAULT"},
    {40303, "N/A"},
    {40304, "feet"},
    {40305, "metre"},
    {40306, "metres"},
    {40307, "foot"},
    {40308, "minute"},
    {40309, "minutes"},
    {40310, "m"},
    {40311, "m/min"},
    {40312, "BAR"},
    {40313, "BAR"},
    {40314, "C"},
    {40315, "liters"},
    {40316, "Kg"},
    {40317, "cm"},
    {40318, "BAR/min"},
    {40319, "Litres/min"},
    {40320, "ft"},
    {40321, "ft/min"},
    {40322, "ATM"},
    {40323, "PSI"},
    {40324, "F"},
    {40325, "CuFt"},
    {40326, "lbs"},
    {40327, "inches"},
    {40328, "PSI/min"},
    {40329, "CuFt/min"},
    {40330, "Descent"},
    {40331, "Bottom"},
    {40332, "Ascent"},
    {40333, "Decompression"},
    {40346, "Bar"},
    {40347, "Atm"},
    {40348, "M"},
    {40349, "Ft"},
    {40350, "L"},
    {40352, "n/c"},
    {40354, "Duvra 150"},
    {40355, "Duvra 120"},
    {40356, "Duvra 100"},
    {40357, "Unknown"},
    {40358, "Resting   "},
    {40359, "Mild      "},
    {40360, "Moderate  "},
    {40361, "Heavy     "},
    {40362, "Very Heavy"},
    {40363, "Extreme   "},
    {40364, "Surface"},
    {40365, "Penetration"},
    {40366, "User waypoint optimized"},
    {40367, "Entered by user"},
    {40368, "DECO"},
    {40369, "Default rate change"},
    {40370, "Default deco gas change"},
    {40371, "Optimized travel gas"},
    {40372, "Optimized deco gas"},
    {40373, "Optimized gas"},
    {40374, "No reserve"},
    {40375, "Tenths"},
    {40376, "Fifths"},
    {40377, "Quarters"},
    {40378, "Thirds"},
    {40379, "One & half quarters"},
    {40380, "Two fifths"},
    {40381, "Cubic Feet"},
    {40382, "CuFt"},
    {40385, "        J-Factors: "},
    {40387, " Bottom Time = "},
    {40388, "  N2 = "},
    {40389, "  He = "},
    {40390, "  Ne = "},
    {40391, "  Ar = "},
    {40392, "Disabled"},
    {40419, "M/m"},
    {40420, "ft/m"},
    {40421, "Depth"},
    {40423, "Time"},
    {40424, "Run"},
    {40425, "Gas & Percent"},
    {40426, "Volume"},
    {40433, "Status"},
    {40434, "at"},
    {40437, "O2%"},
    {40438, "N2%"},
    {40439, "He%"},
    {40440, "Ar%"},
    {40441, "Ne%"},
    {40442, "DECO Stops"},
    {40443, "DIVE SUMMARY"},
    {40444, "Run Time"},
    {40445, "Deco Time"},
    {40446, "%.1f Min"},
    {40447, "CNS Clock"},
    {40448, "OTU's"},
    {40449, "Max PPO2"},
    {40450, "Min PPO2"},
    {40451, "Max END"},
    {40452, "Max Workload"},
    {40453, "RMV"},
    {40454, "Max Depth"},
    {40455, "Gas Consumption"},
    {40457, "Reserve"},
    {40458, "Total Gas Consumed"},
    {40459, "Required reserve"},
    {40460, "Total Reserves"},
    {40461, "Total Gas Required"},
    {40464, "activity that may result in injury or death. Following this Duvra diving profile does not assure me that I won't be injured or killed. Decomopression, Deep Diving, Cave & Wreck"},
    {40465, "ATTENTION: The fact that this table was generated by DUVRA does not guarantee freedom from the possibility of decompression sickness. Diving is an inherently dangerous"},
    {40466, "Penetration and the use of Mixed Gas while diving are extremely hazardous aspects of an already dangerous activity."},
    {40467, "Depth = "},
    {40470, "Profile: %s"},
    {40476, "This Short table printed for: %s on %s"},
    {40479, "EANx %d"},
    {40480, "DEEP STOP"},
    {40481, "32 compartment, Asymetrical multi-gas algorithm used as the default. Offgassing halftimes are 150% of ongassing halftimes (50% Longer). This algorithm, is the custom Duvra model. This algorithm is optimized for Deep / Mixed Gas diving."},
    {40482, "31 compartment, Asymetrical multi-gas algorithm. Offgassing halftimes are 120% of ongasing halftimes (20% Longer). This algorithm is similar to the most current Buhlmann ZH-L16c or ADT. This algorithm is optimized for general diving."},
    {40483, "30 compartment, Symetrical multi-gas algorithm. Offgassing halftimes are equal to ongassing halftimes. This algorithm is similar to the original Buhlmann ZH-L12 of 1983. This algorithm is for non-aggressive (No-Deco) recreational diving."},
    {40484, "Duvra 150 (Most conservative, longest deco times)"},
    {40485, "Duvra 120  (Average conservatism, average deco times)"},
    {40486, "Duvra 100 (Most liberal, shortest deco times)"},
    {40487, "RGBM"},
    {40488, "Reduced Gradient Bubble Model. A dual phase algorithm: it follows the gas dissolved in the tissues and the free gas in bubbles together. Bubbles grow from micronuclei, bubble seeds with elastic skins, whose behaviour under pressure is given by an equation of state for the bubble skins. The model limits the gradient and the volume of free gas, which gives deeper first stops and a slower ascent. This algorithm is for square profile, single exposure Trimix and Heliox dives only."},
    {40489, "BFTP - Bubble Film Tension Pressure"},
    {40490, "Surface tension of the film around a bubble seed. The film holds the seed together against the gas inside it: the stronger the film, the smaller the seeds that survive. Allowable measurements can range from %.1f dynes/cm (in plasma) down to %.1f dynes/cm (in fatty tissue). This value should NOT be adjusted by the user without prior training in RGBM algo Theory."},
    {40491, "BSTP - Bubble Surfactant Tension Pressure"},
    {40492, "Crumbling strength of the surfactant skin. Surfactants on the skin of a bubble seed resist its collapse under pressure; this is the force at which the skin crumbles and the seed is crushed. Allowable measurement of force is from %1.1f dynes/cm to %1.1f dynes/cm. This value should NOT be adjusted by the user without prior training in RGBM algo Theory."},
    {40493, "EBV - Excited Bubble Volume"},
    {40494, "Phase volume. The total volume of free gas the body may hold in the bubbles excited into growth on the ascent; a smaller volume gives deeper first stops and longer decompression. Allowable user defined radius ranges are from %.0f fsw to %.0f fsw. This value is corrected with the buttons labelled \"Shallow-Normal-Deep\" on the defaults screen."},
    {40495, "FSBTTP - Film to Solid Bubble Tension Transition Pressure"},
    {40496, "Crumbling pressure. Above this pressure the film of a bubble seed turns into a solid skin, and the seed stops shrinking as the pressure rises. Allowable pressure ranges from %1.1f atm to %1.1f atm. This value should NOT be adjusted by the user without prior training in RGBM algo Theory."},
    {40497, "HBMR - Helium Bubble Mean Radius"},
    {40498, "Helium radius. The mean radius of the bubble seeds excited while breathing helium; larger seeds grow more readily and call for more conservative stops. Allowable user defined radius ranges are from %1.2f microns up to %1.2f microns. This value is corrected with the buttons labelled \"Shallow-Normal-Deep\" on the defaults screen."},
    {40499, "NBMR - Nitrogen Bubble Mean Radius"},
    {40500, "Nitrogen radius. The mean radius of the bubble seeds excited while breathing nitrogen; larger seeds grow more readily and call for more conservative stops. Allowable user defined radius ranges are from %1.2f microns up to %1.2f microns. This value is corrected with the buttons labelled \"Shallow-Normal-Deep\" on the defaults screen."},
    {40501, "RTNBS - Relaxation Time for New Bubble Seeds"},
    {40502, "Regeneration time. Seeds crushed on a dive are replaced by new ones over days; this is the time constant of that regeneration, which decides how much of an earlier dive's effect remains. Allowable durations are from %.0f min (%1.2f days) to %1.0f min (%.2f days). This value should NOT be adjusted by the user without prior training in RGBM algo Theory."},
    {40503, "Experimental, RGBM"},
    {40504, "Bfac is an EOS factor for buble expansion-contraction boecause of skin material."},
    {40505, "BFAC - Bubble Expansion-Contraction Factor"},
    {40506, "You selected RGBM (Reduced Bubble Gradient Model) as your deco algorithm.\r\n\r\n"
            "The RGBM algorithm in Duvra has specific limitations that MUST be observed to create a correct RGBM deco profile.\r\n\r\n"
            "#1. SQUARE PROFILES ONLY!\r\n No Multi-Level dives.\r\n\r\n"
            "#2. NO REPETITIVE DIVES!\r\nSingle Exposure dives only.\r\n\r\n"
            "#3. TRIMIX or HELIOX MUST BE THE BOTTOM GAS!.\r\nDo not use AIR or NITROX as a bottom gas.\r\n\r\n"
            "#4. YOU MUST SELECT ONE OF THE RGBM VALUE SETS!.\r\nDefaults-Algo Controls-RGBM, \"Shallow, Normal, Deep, Extreme\".\r\n\r\n"
            "#5. USE SLOW ASCENTS !\r\nRGBM strongly favors a SLOW ascent rate. Limit your rate of ascent to 33ft-10m/min or LESS.\r\n\r\n"
            "#6 FINAL SURFACE STOP\r\nDon't forget your final deco stop at the surface. Avoid any activity upon surfacing.\r\n\r\n"
            "#7. SURFACE DECO GAS.\r\nRemain on your deco gas for a while after surfacing.\r\n\r\n"
            "#8. BE MORE CAREFULL!\r\nRGBM generates a VERY accelerated deco profile compared to nor! \nmal Duvra algos. Use extra Care and Caution  when using it."},
    {40520, "Please enter a number greater than %1."},
    {40521, "Please enter a number of at least %1."},
    {57346, "%s Version %s\rThis version built on %s\r%s"},
    {57347, "%B %d, %Y"},
    {57349, "min"},
    {57350, "Surface Altitude, "},
    {57351, "Safety Altitude, "},
    {57352, "Algorithm, "},
    {57356, "DUVRA-2000, Advanced Dive Planning Software"},
    {57357, "Gas Optimization cannot be removed."},
    {61440, "File Open"},
    {61441, "File Save As"},
    {61697, "Failed to open document."},
    {61705, "Command failed."},
    {61712, "Please enter an integer."},
    {61713, "Please enter a number."},
    {61714, "Please enter an integer between %1 and %2."},
    {61715, "Please enter a number between %1 and %2."},
    {62000, "&Reset"},
};

}  // namespace

namespace string_table_detail {
// For the table's own test.
std::size_t Size() { return std::size(kStrings); }
// Returns the id at position i with no bounds check, so i must be below Size(). With it, the rule
// that IdAt(i) < IdAt(i + 1) for every i + 1 < Size() can be checked; both lookups rely on that
// order. The first pair, for instance, is 6 and 7.
unsigned IdAt(std::size_t i) { return kStrings[i].id; }
}  // namespace string_table_detail

// Answers without building the cache and without throwing, unlike LoadResourceString, which throws
// for an unknown id.
bool HasResourceString(unsigned id)
{
    // lower_bound finds the first entry whose id is not less than `id`, in about log2 of the
    // table's size steps. For 40006, absent between 40005 and 40009, it stops on 40009. For 70000,
    // past the last id 62000, it returns end(). The comparator takes the entry first and the
    // searched value second, the argument order lower_bound passes.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, unsigned v) { return e.id < v; });
    // Only an exact match counts: the 40009 reached for 40006 fails the id test. end() is checked
    // first, so it is never dereferenced. If two entries shared an id, the first would always be
    // the one found.
    return it != std::end(kStrings) && it->id == id;
}

// Runs the same search as HasResourceString, then indexes a cache of std::string copies. The
// reference stays valid for the rest of the run because the cache is a function-local static. For
// example, report_strings::IDS_CELSIUS is 40314 and yields "C"; IDS_RATE_METRIC, 40419, yields
// "M/m".
const std::string& LoadResourceString(unsigned id)
{
    // Texts are handed out as std::string references that live for the
    // whole run, built once on first use.
    static const auto cache = [] {
        // One slot per entry, in the same order as kStrings, so cache index i holds the text of
        // kStrings[i]. The lambda runs once, on the first call, and C++ makes that initialization
        // thread-safe. It runs even when that first call asks for an id that then throws, since
        // the cache is set up before the search.
        std::array<std::string, std::size(kStrings)> texts;
        // Each string_view is copied into a std::string, which is what lets callers receive a
        // const std::string&.
        for (std::size_t i = 0; i < std::size(kStrings); ++i)
            texts[i] = std::string(kStrings[i].text);
        return texts;
    }();
    // The search is repeated here rather than calling HasResourceString, because the position it
    // finds is needed to index the cache.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, unsigned v) { return e.id < v; });
    // An unknown id is an error here, not an empty string. LoadResourceString(40006) throws
    // std::out_of_range with the message "no string with id 40006".
    if (it == std::end(kStrings) || it->id != id)
        throw std::out_of_range("no string with id " + std::to_string(id));
    // it − begin is the entry's position, from 0 to Size() − 1. The cache was filled in the same
    // order, so that slot holds this entry's text. For 40000, which follows the twelve entries
    // with ids 6 to 29, the position is 12.
    return cache[static_cast<std::size_t>(it - std::begin(kStrings))];
}
