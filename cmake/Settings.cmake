# The build settings. All are empty by default, and without them the program contacts no one.
# They reach one generated source, which data/BuildSettings.h declares, with the list of editions.

set(pictureboard_settings "")

macro(pictureboard_setting name help)
    set(PICTUREBOARD_${name} "" CACHE STRING "${help}")
    string(APPEND pictureboard_settings "        {\"${name}\", R\"setting(${PICTUREBOARD_${name}})setting\"},\n")
endmacro()

pictureboard_setting(SITE_URL "Scheme and host of the site that boards are published to")
pictureboard_setting(PROMOTION_URL "Scheme and host of the feed that lists the maker's other applications")
pictureboard_setting(CONTACT_MAIL "The maker's mail address")
pictureboard_setting(SOCIAL_APP_ID "The application's id at the social network")
pictureboard_setting(SEARCH_URL "Scheme and host of the image search service")
pictureboard_setting(SEARCH_KEY "API key for the image search")
pictureboard_setting(SEARCH_ENGINE "Engine identifier for the image search")

foreach(locale IN LISTS pictureboard_editions)
    string(TOUPPER ${locale} edition)
    pictureboard_setting(STORE_PAGE_${edition} "The application's page in the store")
    pictureboard_setting(OTHER_APPS_${edition} "The maker's other applications, a list of name|description|icon|page")
    pictureboard_setting(GUIDE_VIDEO_${edition} "Address of the full video guide")
    pictureboard_setting(WEIGHT_VIDEO_${edition} "Address of the example video about losing weight")
    pictureboard_setting(LOVE_VIDEO_${edition} "Address of the example video about love")
endforeach()

list(JOIN pictureboard_editions "\", \"" pictureboard_editions_text)
set(pictureboard_settings_source ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in ${pictureboard_settings_source} @ONLY)
