"""Hand-written per-state facts used by make_sources.py.

Columns: postal, name, short form, region (0 Mid-Atlantic, 1 Northeast, 2 Great Lakes,
3 Southeast, 4 Deep South, 5 Mid-West, 6 Southwest, 7 Northwest), population in
hundred-thousands (rounded, for the home-state and ballot weights), football share
(the extra share a home-state school recruits at home, 5-45), September high (F),
December high (F), September volatility, December volatility, precipitation (50 average),
storms (50 average). Climate figures are approximate normals of the state's main cities.
"""

STATES = [
    # postal name            short region pop  share sep dec svol dvol prec storm
    ("AL", "Alabama",        "AL", 4,  49, 40, 86, 59, 40, 60, 75, 70),
    ("AK", "Alaska",         "AK", 7,   7,  5, 55, 24, 45, 70, 55, 20),
    ("AZ", "Arizona",        "AZ", 6,  72, 20, 99, 66, 35, 45, 15, 35),
    ("AR", "Arkansas",       "AR", 4,  30, 35, 84, 52, 45, 70, 70, 65),
    ("CA", "California",     "CA", 6, 394, 30, 83, 66, 35, 35, 25, 10),
    ("CO", "Colorado",       "CO", 7,  57, 15, 78, 44, 55, 85, 30, 45),
    ("CT", "Connecticut",    "CT", 1,  36, 10, 75, 40, 45, 75, 65, 45),
    ("DE", "Delaware",       "DE", 0,  10, 10, 78, 45, 45, 70, 60, 45),
    ("FL", "Florida",        "FL", 3, 214, 45, 89, 74, 25, 45, 80, 85),
    ("GA", "Georgia",        "GA", 3, 106, 40, 84, 55, 40, 60, 70, 65),
    ("HI", "Hawaii",         "HI", 6,  14, 10, 88, 81, 15, 15, 40, 20),
    ("ID", "Idaho",          "ID", 7,  18, 15, 78, 38, 50, 75, 30, 25),
    ("IL", "Illinois",       "IL", 2, 128, 30, 76, 36, 50, 85, 55, 55),
    ("IN", "Indiana",        "IN", 2,  67, 30, 78, 39, 50, 80, 60, 55),
    ("IA", "Iowa",           "IA", 5,  32, 25, 77, 32, 55, 90, 55, 60),
    ("KS", "Kansas",         "KS", 5,  29, 25, 81, 43, 55, 90, 50, 70),
    ("KY", "Kentucky",       "KY", 3,  45, 25, 80, 45, 45, 75, 65, 55),
    ("LA", "Louisiana",      "LA", 4,  46, 40, 88, 64, 35, 55, 85, 80),
    ("ME", "Maine",          "ME", 1,  13,  5, 69, 34, 45, 75, 65, 40),
    ("MD", "Maryland",       "MD", 0,  60, 25, 79, 46, 45, 70, 60, 50),
    ("MA", "Massachusetts",  "MA", 1,  69, 15, 73, 41, 45, 75, 65, 45),
    ("MI", "Michigan",       "MI", 2,  99, 30, 73, 34, 50, 80, 55, 45),
    ("MN", "Minnesota",      "MN", 2,  56, 20, 71, 26, 55, 85, 50, 50),
    ("MS", "Mississippi",    "MS", 4,  30, 40, 87, 59, 40, 60, 80, 75),
    ("MO", "Missouri",       "MO", 5,  61, 30, 80, 42, 50, 85, 60, 65),
    ("MT", "Montana",        "MT", 7,  11, 10, 72, 34, 55, 90, 25, 25),
    ("NE", "Nebraska",       "NE", 5,  19, 25, 79, 37, 55, 90, 45, 65),
    ("NV", "Nevada",         "NV", 6,  30, 10, 94, 57, 40, 50, 10, 25),
    ("NH", "New Hampshire",  "NH", 1,  14,  5, 72, 36, 45, 75, 60, 40),
    ("NJ", "New Jersey",     "NJ", 0,  89, 30, 77, 44, 45, 70, 65, 50),
    ("NM", "New Mexico",     "NM", 6,  21, 15, 83, 48, 45, 65, 20, 40),
    ("NY", "New York",       "NY", 1, 196, 25, 75, 41, 45, 75, 65, 45),
    ("NC", "North Carolina", "NC", 3, 104, 35, 82, 52, 40, 60, 65, 60),
    ("ND", "North Dakota",   "ND", 5,   8, 15, 72, 24, 60, 95, 35, 45),
    ("OH", "Ohio",           "OH", 2, 117, 40, 76, 38, 50, 80, 60, 50),
    ("OK", "Oklahoma",       "OK", 6,  39, 40, 84, 50, 50, 80, 50, 75),
    ("OR", "Oregon",         "OR", 7,  42, 20, 76, 47, 40, 45, 80, 20),
    ("PA", "Pennsylvania",   "PA", 0, 128, 40, 76, 41, 45, 75, 60, 45),
    ("RI", "Rhode Island",   "RI", 1,  11,  5, 73, 42, 40, 70, 65, 45),
    ("SC", "South Carolina", "SC", 3,  51, 40, 85, 58, 40, 60, 70, 70),
    ("SD", "South Dakota",   "SD", 5,   9, 15, 76, 30, 55, 95, 40, 55),
    ("TN", "Tennessee",      "TN", 3,  68, 35, 83, 50, 45, 70, 65, 65),
    ("TX", "Texas",          "TX", 6, 290, 45, 89, 62, 40, 65, 55, 75),
    ("UT", "Utah",           "UT", 7,  32, 20, 80, 39, 50, 75, 30, 30),
    ("VT", "Vermont",        "VT", 1,   6,  5, 70, 31, 45, 80, 60, 40),
    ("VA", "Virginia",       "VA", 0,  85, 35, 80, 49, 45, 65, 60, 55),
    ("WA", "Washington",     "WA", 7,  76, 20, 70, 46, 35, 45, 95, 20),
    ("WV", "West Virginia",  "WV", 0,  18, 20, 77, 43, 45, 75, 60, 45),
    ("WI", "Wisconsin",      "WI", 2,  58, 25, 72, 30, 55, 85, 50, 50),
    ("WY", "Wyoming",        "WY", 7,   6, 10, 72, 38, 55, 90, 25, 30),
    ("DC", "District of Columbia", "DC", 0, 7, 10, 80, 47, 40, 65, 60, 50),
]

# Neighbourhoods and boroughs that the gazetteer lists as places of their own; the city
# that contains them is already in the table.
SKIP_PLACES = {
    ("NY", "Brooklyn"), ("NY", "Queens"), ("NY", "Manhattan"), ("NY", "The Bronx"),
    ("NY", "Staten Island"), ("NY", "Jamaica"), ("NY", "Borough of Queens"),
    ("DC", "Shaw"), ("DC", "Adams Morgan"), ("DC", "Chevy Chase"),
    # duplicate entries of one metro area with a wrong population
    ("KY", "Ironville"), ("KY", "Meads"), ("KY", "Lexington-Fayette"),
    ("NY", "Kings Bridge"), ("LA", "Metairie Terrace"), ("UT", "Sandy Hills"),
    ("VA", "Portsmouth Heights"), ("WV", "Weirton Heights"), ("HI", "Ewa Gentry"),
    ("NV", "Whitney"), ("NV", "Paradise"), ("NV", "Sunrise Manor"), ("NV", "Spring Valley"),
    ("NV", "Enterprise"),
}

RENAME = {
    ("DC", "Washington, D.C."): "Washington",
    ("NY", "New York City"): "New York",
}
