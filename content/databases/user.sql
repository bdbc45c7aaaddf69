-- The user database as it is installed at the first start. An installed one is never replaced.

-- One row. Every column is text, which keeps the leading zeros of the packed counters.
CREATE TABLE options (
    id TEXT PRIMARY KEY,
    bg TEXT DEFAULT '9.jpg',
    pass TEXT DEFAULT '',  -- When the symbol of the day was last shown.
    crop TEXT DEFAULT '0',
    cat_symbol TEXT DEFAULT '-1',
    cat_aff TEXT DEFAULT '-1',
    line_mode TEXT DEFAULT 'line',
    line TEXT DEFAULT 'tex_1',
    line_pattern TEXT DEFAULT 'pt_4',
    multitouch TEXT DEFAULT '0',
    gardline TEXT DEFAULT '1',
    music TEXT DEFAULT '1',
    anim_speed TEXT DEFAULT '3',
    left_line TEXT DEFAULT '3',
    right_line TEXT DEFAULT '1',
    mode_line TEXT DEFAULT '0',
    size_line TEXT DEFAULT '20',
    size_1_pat TEXT DEFAULT '48',
    size_2_pat TEXT DEFAULT '32',
    size_3_pat TEXT DEFAULT '0.05',
    rotate_pat TEXT DEFAULT '1',
    change_size_pat TEXT DEFAULT '1',
    search_limit TEXT DEFAULT '0',
    search_times TEXT DEFAULT '0',
    starts TEXT DEFAULT '00000000',
    user TEXT DEFAULT '000000000000'  -- The best score of the sky game.
);

INSERT INTO options (id) VALUES ('1');

CREATE TABLE usersymbols (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    source TEXT
);

CREATE TABLE myaffirm (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    text TEXT
);

CREATE TABLE usertemplates (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT,
    "desc" TEXT,
    image TEXT,
    uid TEXT,
    date TEXT,
    bgimage TEXT,
    bgcolor TEXT,
    width INTEGER,
    height INTEGER,
    pass TEXT
);
