-- The catalogue. Its rows come from the tables in catalogue/ and templates/.

CREATE TABLE symbols (
    uid INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0,
    file TEXT NOT NULL UNIQUE,
    "desc" TEXT NOT NULL,
    category_id INTEGER NOT NULL,
    category TEXT NOT NULL,
    isbadge TEXT NOT NULL DEFAULT '0',
    textures TEXT NOT NULL DEFAULT '',
    colors TEXT NOT NULL DEFAULT '',
    gradients TEXT NOT NULL DEFAULT ''
);

CREATE TABLE affirm (
    id INTEGER PRIMARY KEY,
    category_id TEXT NOT NULL,  -- The stem of the category's icon.
    category TEXT NOT NULL,
    text TEXT NOT NULL
);

CREATE TABLE templates (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    "desc" TEXT NOT NULL,
    image TEXT NOT NULL,  -- The preview's path within the edition's folder.
    uid TEXT NOT NULL,    -- The name of the element table.
    date TEXT NOT NULL DEFAULT '',
    bgimage TEXT NOT NULL,
    pass INTEGER NOT NULL DEFAULT 0
);
