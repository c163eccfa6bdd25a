# Start-up texts in English, one entry a line: key=[[text]],
# The download tip takes the files done, the files in all, the MB done and the MB in all.
L70030001=[[Checking the game version...]],
L70030002=[[Update failed]],
L70030003=[[The game could not be brought up to date. Please check your connection and try again.]],
L70030004=[[Downloading new content: file {0} of {1}, {2} MB of {3} MB]],
L70030005=[[A new version of the game is available]],
L70030009=[[The content is up to date]],
